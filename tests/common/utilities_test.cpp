/*
 * Exercises the shared helpers one by one: maths, hierarchy, switches, weighted draws, items,
 * particles, animator behaviours, encryption and cameras. A typical test writes small text
 * records, loads a scene that refers to them, lets frames run and then reads the state of the
 * named objects. Records have to be written, and services or types registered, before the load
 * that needs them. Two fixtures add to this: one builds an animator with a resting and an acting
 * state, the other a scene with two cameras for comparing drawn pixels.
 */
#include <set>

#include "common/data/item.h"
#include "common/data/sprite_dictionary.h"
#include "common/data/weighted_random_config.h"
#include "common/framework_test.h"
#include "common/security/secure_int.h"
#include "common/security/simple_aes.h"
#include "common/utilities/annotations.h"
#include "common/utilities/asset_gpu_loader.h"
#include "common/utilities/debug_drawing.h"
#include "common/utilities/math_util.h"
#include "common/utilities/particle_system_extension.h"
#include "common/utilities/scene_extensions.h"
#include "common/utilities/switches.h"
#include "common/utilities/util.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"

namespace Pevrane::Common {
namespace {

using testing::ThrowsMessage;

TEST(MathUtilTest, AnglesAndCurves) {
    EXPECT_THAT(Vector3(MathUtil::Vector2FromAngle(90), 0), IsNear(Axis::up));
    // Halfway along the curve the three points weigh 0.25, 0.5 and 0.25, so x is 0.5 * 1, y is
    // 0.25 * 8 and z is 0.25 * 4.
    EXPECT_THAT(Splines::QuadraticBezier<Vector3>({0, 0, 4}, {1, 0, 0}, {0, 8, 0}, 0.5f), IsNear({0.5f, 2, 1}));
}

TEST_F(FrameworkTest, HierarchyHelpers) {
    Load(R"(objects: [{name: Root, children: [{name: Arm, children: [{name: Hand}, {name: Ring}]}, {name: Ring}]}])");
    Transform& root = Object("Root").GetTransform();
    // Two objects are called Ring. The shallower one is found although Arm, with its own Ring,
    // comes first among the children, so the search does not go depth first.
    EXPECT_EQ(TransformExtensions::GetScenePath(*TransformExtensions::FindRecursive(root, "Ring")), "/Root/Ring");
    Transform& hand = *TransformExtensions::FindRecursive(root, "Hand");
    // Switches off the other children of Arm but leaves Hand itself active, as checked below.
    TransformExtensions::SiblingsSetAcitve(hand, false);
    ZqEngineExtensions::ChangeLayersRecursively(Object("Arm"), {3});

    const SceneObject& ring = root.FindChild("Arm/Ring")->Object();
    EXPECT_TRUE(hand.Object().IsActive() && !ring.IsActive());
    EXPECT_TRUE(SceneObjectExt::IsLayer(ring, LayerMask::Of({3})));
    EXPECT_FALSE(SceneObjectExt::IsLayer(root.Object(), LayerMask::Of({3})));
    EXPECT_FALSE(ZqEngineExtensions::GetRandom({}));
}

TEST_F(FrameworkTest, OnlyALocalSpinFollowsItsParent) {
    Load(R"(
objects:
  - name: Parent
    children:
      - {name: World, components: {Rotate: {amount: [0, 45, 0], speedFactor: 2}}}
      - {name: Local, components: {Rotate: {amount: [0, 90, 0], isLocal: true}}}
      - {name: Euler, components: {Rotate: {amount: [0, 90, 0], eulerAngles: true}}})");
    // The parent's quarter turn tells the modes apart. World turns 45 * 2 = 90 degrees in a second
    // and ends facing right, unaffected by the parent. Local and Euler turn 90 degrees on top of
    // the parent's 90 and face backwards.
    Object("Parent").GetTransform().SetRotation(Euler({0, 90, 0}));
    RunSeconds(1);
    EXPECT_THAT(Object("World").GetTransform().Forward(), IsNear(Axis::right, 0.03f));
    for (const char* name : {"Local", "Euler"}) {
        EXPECT_THAT(Object(name).GetTransform().Forward(), IsNear(-Axis::forward, 0.03f)) << name;
    }
}

TEST_F(FrameworkTest, SwitchesGoByPlatformAndFlags) {
    for (const char* flag : {"on", "off"}) Write(flag, "ScriptableFlag:");
    Write("flags", "ActiveFlags: {list: [on]}");
    // The switches look at the bound ActiveFlags, so the binding comes before the scenes are
    // loaded.
    GetRuntime().RootContainer().BindInstance(*GetRuntime().Assets().Load<ActiveFlags>("flags"));
    // An empty platform list matches nothing, so enabling for it leaves the object inactive. With
    // enable false the listed platforms are the ones excluded. One active flag out of several is
    // enough for FlagSwitcher, and InactiveIfFlags inverts the result. The Linux case expects the
    // tests to count as running on that platform.
    const std::pair<const char*, bool> cases[] = {
        {"PlatformEnable: {enable: true}", false},
        {"PlatformEnable: {enable: true, platforms: [Linux]}", true},
        {"PlatformEnable: {enable: false, platforms: [Android]}", true},
        {"FlagSwitcher: {flags: [off, on]}", true},
        {"FlagSwitcher: {flags: [off]}", false},
        {"FlagSwitcher: {flags: [on], behavior: InactiveIfFlags}", false},
    };
    for (const auto& [component, active] : cases) {
        // Doubled braces are literal braces to fmt, so the seven characters around the component
        // become one pair of braces plus the placeholder.
        EXPECT_EQ(Load(fmt::format("objects: [{{components: {{{}}}}}]", component)).Roots()[0]->IsActive(), active)
            << component;
    }
}

TEST_F(FrameworkTest, WeightsSetHowOftenAnIndexIsDrawn) {
    Write("weights", "WeightedRandomConfig: {weights: [{weight: 1}, {weight: 0}, {weight: 3}]}");
    const auto weights = GetRuntime().Assets().Load<WeightedRandomConfig>("weights");
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i) ++drawn.at(weights->GetRandomIndex());
    // Index 0 holds 1 of 4 parts, so about 1000 of 4000 draws. The standard deviation is about 27,
    // which makes a miss by more than 100 rare. A weight of 0 must not be drawn even once.
    EXPECT_NEAR(drawn[0], 1000, 100);
    EXPECT_EQ(drawn[1], 0);
}

// An item whose grant leaves a trace: it appends its type to a list kept by the runtime, so a test
// can read the order of grants afterwards.
struct Medal final : Item {
    static void Describe(Description<Medal>& description) { description.Base<Item>(); }

    void Grant() override { Runtime::Current().Get<std::vector<Ref<ItemType>>>().push_back(type); }
};

TEST_F(FrameworkTest, NestedBundlesGrantTheirItemsInOrder) {
    types.Add<Medal>();
    for (const char* kind : {"gold", "silver"}) Write(kind, "ItemType:");
    Write("bundle", "BundleItem: {items: [{BundleItem: {items: [{Medal: {type: silver}}]}}, {Medal: {type: gold}}]}");
    AssetLibrary& assets = GetRuntime().Assets();
    assets.Load<Item>("bundle")->Grant();
    // Silver sits in the inner bundle, which is listed first, so it is granted before gold: a
    // nested bundle is finished before its next neighbour starts.
    EXPECT_THAT(GetRuntime().Get<std::vector<Ref<ItemType>>>(),
                ElementsAre(assets.Load<ItemType>("silver"), assets.Load<ItemType>("gold")));
}

TEST_F(FrameworkTest, AnInstalledSpriteDictionaryGivesTheFirstMatch) {
    // Both entries share one id; the earlier one wins. The lookup is case sensitive, so "Prize"
    // finds nothing.
    LoadServices(R"({SpriteDictionaryInstaller: {dictionary: {list: [
        {id: prize, sprite: sprites/coin}, {id: prize, sprite: sprites/star}]}}})");
    EXPECT_EQ(Service<SpriteDictionary>().GetById("prize"), GetRuntime().Assets().Load<Sprite>("sprites/coin"));
    EXPECT_FALSE(Service<SpriteDictionary>().GetById("Prize"));
}

TEST_F(FrameworkTest, EmissionRatesTakeEffectOnARunningEffect) {
    using namespace ParticleSystemExtension;
    // The lifetime of 9 seconds outlasts the whole test, so no particle expires and the count is
    // the total emitted so far.
    Load("objects: [{name: Trail, components: {ParticleSystem: {lifetime: 9, duration: 9}}}]");
    ParticleSystem& trail = Get<ParticleSystem>("Trail");
    trail.Play();
    const auto countAfterAMetreAndASecond = [&] {
        RunFrames();
        trail.GetTransform().SetPosition(trail.GetTransform().Position() + Axis::right);
        RunSeconds(1);
        return trail.Particles().size();
    };
    SetTimeEmissionRate(trail, 10);
    SetDistanceEmissionRate(trail, 30);
    // One second at 10 per second plus one metre at 30 per metre gives 40. The second call moves
    // and waits just as long with emission off, so the total stays the same.
    EXPECT_NEAR(countAfterAMetreAndASecond(), 40, 2);
    EnableEmission(trail, false);
    EXPECT_NEAR(countAfterAMetreAndASecond(), 40, 2);
}

TEST(AnnotationsTest, MarksCarryTheirArgumentsOneToALine) {
    // Several arguments are joined with line breaks, in order: "mode" with 1 and 2 becomes
    // "mode\n1\n2". A mark without arguments carries an empty string.
    const std::tuple<Attribute, const char*, const char*> cases[] = {
        {ReadOnlyAttribute(), "ReadOnly", ""},
        {ToggleAttribute("moves"), "Toggle", "moves"},
        {ToggleAttribute("mode", 0), "Toggle", "mode\n0"},
        {ToggleAttribute("mode", {1, 2}), "Toggle", "mode\n1\n2"},
    };
    for (const auto& [attribute, mark, argument] : cases) {
        FieldInfo field;
        const auto* found = Annotate(field, attribute).FindMark(mark);
        ASSERT_TRUE(found) << mark;
        EXPECT_EQ(found->argument, argument);
    }
}

class StateBehavioursTest : public FrameworkTest {
protected:
    // Takes the behaviours of Act as a comma-separated list without its brackets. Callers write
    // single braces, because fmt does not interpret braces inside an argument.
    void LoadState(std::string_view behaviours) {
        Write("graph", fmt::format(R"(
AnimatorGraph:
  parameters: {{A: Int, B: Int, F: Float, Go: Trigger}}
  layers: [{{states: [{{name: Rest}}, {{name: Act, behaviours: [{}]}}]}}])",
                                   behaviours));
        Load("objects: [{name: Actor, components: {Animator: {graph: graph}}}]");
        RunFrames();
    }

    // The frame after Play gives entry and exit behaviours the chance to run before the caller
    // reads any parameter.
    Animator& Enter(std::string_view state) {
        Get<Animator>("Actor").Play(state);
        RunFrames();
        return Get<Animator>("Actor");
    }
    // Passes through Rest first, so that Act is really entered anew and its entry behaviours run
    // again.
    Animator& Reenter() {
        Enter("Rest");
        return Enter("Act");
    }
};

TEST_F(StateBehavioursTest, ParametersAreSetOnEntryOrExit) {
    LoadState("{FireTriggerOnEnter: {triggerName: Go}}, {SetInt: {propertyName: A, value: 4, when: Exit}}");
    // A keeps its default 0 while Act is playing, because SetInt waits for the exit; going to Rest
    // then sets it to 4.
    EXPECT_EQ(Enter("Act").GetInt("A"), 0);
    EXPECT_TRUE(Get<Animator>("Actor").IsTriggered("Go"));
    EXPECT_EQ(Enter("Rest").GetInt("A"), 4);
}

TEST_F(StateBehavioursTest, RandomNumbersCoverTheirRangeAndRepeatOnlyWhenTheyMust) {
    LoadState(R"({SetRandomInt: {propertyName: A, min: 1, max: 3, dontRepeat: true}},
                 {SetRandomInt: {propertyName: B, min: 7, max: 7, dontRepeat: true}},
                 {SetRandomFloat: {propertyName: F, min: 1, max: 2.5, roundToInt: true}})");
    std::set<int> numbers;
    std::set<float> rounded;
    // Starting last at 0, outside the range 1 to 3, lets the first comparison pass whatever is
    // drawn.
    for (int i = 0, last = 0; i < 40; ++i) {
        Animator& animator = Reenter();
        EXPECT_NE(std::exchange(last, animator.GetInt("A")), animator.GetInt("A"));
        // A range of a single value has to repeat despite dontRepeat; the draw must not search for
        // another number for ever.
        EXPECT_EQ(animator.GetInt("B"), 7);
        numbers.insert(last);
        rounded.insert(animator.GetFloat("F"));
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    // Values from 1 to 2.5 round to 1 or 2. With an even draw, 1 has a chance of one third, so 40
    // rounds miss it with a probability of about one in ten million.
    EXPECT_THAT(rounded, ElementsAre(1, 2));
}

TEST_F(StateBehavioursTest, ACooldownFollowsADrawThatIsNotTheDefault) {
    LoadState(R"({SetRandomWeightedFloatWithCooldown: {
        propertyName: F, cooldown: 1, weights: {weights: [{weight: 0}, {weight: 1}]}}})");
    // Weight 0 for index 0 makes a real draw give 1. The second entry comes 0.6 seconds after that
    // draw, within the cooldown, and gets the default 0. The third comes 1.2 seconds after it and
    // draws again, so an entry that yields the default does not restart the cooldown.
    for (const auto& [wait, expected] : {std::pair{1.1, 1}, {0.6, 0}, {0.6, 1}}) {
        RunSeconds(wait);
        EXPECT_EQ(Reenter().GetFloat("F"), expected);
    }
}

TEST(EncryptionTest, DigestsAndCiphersAgreeWithOtherImplementations) {
    EXPECT_EQ(Util::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    const auto decrypt = [](std::string_view text, std::string_view password = "password1") {
        return SimpleAES::Decrypt(text, password, "saltsalt", "0123456789abcdef");
    };
    std::string cipherText = SimpleAES::Encrypt("Grüße, Kelvrim!!", "password1", "saltsalt", "0123456789abcdef");
    EXPECT_EQ(cipherText, "jHXYKMl0AHUdbLdSzGH3WvgJux/aMp+gQQgE1dT9QgM=");
    // Decrypt has to accept text whose plus signs turned into spaces, as happens when Base64
    // passes through a form-encoded address.
    std::ranges::replace(cipherText, '+', ' ');
    EXPECT_EQ(decrypt(cipherText), "Grüße, Kelvrim!!");

    EXPECT_THROW(decrypt(cipherText, "wrong"), Error);
    // "AAAA" is valid Base64 but decodes to 3 bytes, less than one 16-byte AES block. The others
    // are empty or not Base64 at all.
    for (const char* damaged : {"", "=", "#?!*", "AAAA"}) EXPECT_THROW(decrypt(damaged), Error) << damaged;
    EXPECT_THROW(SimpleAES::Encrypt("text", "password1", "saltsalt", "short"), Error);
}

TEST_F(FrameworkTest, SecretsComeFromTheSettingsRecord) {
    GetRuntime();
    const std::vector<int> scores{1, 2};
    const auto namesTheRecord = ThrowsMessage<Error>(HasSubstr("config/encryption"));
    // Until the record exists, both helpers must fail with a message that names it. The failure is
    // not remembered: once the record is written below, the same runtime finds it.
    EXPECT_THAT([] { SimpleAES::Encrypt("text"); }, namesTheRecord);
    EXPECT_THAT([&] { Util::SerializeAndEncrypt(scores, "key"); }, namesTheRecord);

    Write("config/encryption",
          "EncryptionSettings: {xorKey: '123', password: password1, salt: saltsalt, initialVector: 0123456789abcdef}");
    EXPECT_EQ(SimpleAES::Decrypt("pA0taNlEwyw1xlZc2JEnmpnVKKeZUQ84x01sUNHMduY="), "Hello from Kelvrim");
    const std::string scrambled = Util::SerializeAndEncrypt(scores, "03");
    EXPECT_EQ(scrambled, "Z0-3\\");
    EXPECT_EQ(Util::DeserializeAndDecrypt<std::vector<int>>(scrambled, "03"), scores);
    // Empty text yields an empty value instead of an Error.
    EXPECT_FALSE(Util::DeserializeAndDecrypt<int>("", "03"));
}

TEST_F(FrameworkTest, ASecureIntKeepsItsValueOutOfSight) {
    GetRuntime();
    const SecureInt coins = -1234;
    EXPECT_EQ(coins, -1234);
    // The cast compiles only while SecureInt is trivially copyable and exactly as large as two
    // ints. Neither half may hold the plain value.
    EXPECT_THAT((std::bit_cast<std::array<int, 2>>(coins)), testing::Each(testing::Ne(-1234)));
}

class CameraHelpersTest : public FrameworkFixture<DrawingTest> {
protected:
    void SetUp() override {
        // With 64 by 64 pixels, the point (32, 32) read later lies in the middle of the picture.
        options.screen = {64, 64};
        Load(R"(
objects:
  - {name: Main, tag: MainCamera, at: [0, 0, -3], components: {Camera: {backdrop: Plain, backgroundColor: FF0000}}}
  - {name: Loader, components: {Camera: {enabled: false, order: 1, backdrop: Plain}, AssetGPULoader: ~}})");
    }
};

TEST_F(CameraHelpersTest, TaggedCamerasMakeTheScreenshotAndAllKeepTheirTargets) {
    // A screenshot asked for before anything has been drawn is an Error, hence the Draw that
    // follows.
    EXPECT_THROW(Util::Screenshot(), Error);
    Draw();
    AssetGPULoader::Instance()->PreLoadObject(Object("Main"));
    // Loader stands at the origin and Main at z = -3, so turning towards the object means facing
    // backwards.
    EXPECT_THAT(Object("Loader").GetTransform().Forward(), IsNear(-Axis::forward));

    const std::unique_ptr<Texture> screenshot = Util::Screenshot();
    EXPECT_FALSE(Get<Camera>("Main").target || Get<Camera>("Loader").target);
    // The backdrop turns blue only after the screenshot, so red in the middle of the next picture
    // must come from the stored texture.
    Get<Camera>("Main").backgroundColor = {0, 0, 1};
    LoadCanvas("{name: Photo, components: {RawImage: ~}}");
    Get<RawImage>("Photo").SetTexture(screenshot.get());
    EXPECT_THAT(Draw().At(32, 32), LooksLike({1, 0, 0}));
}

TEST_F(CameraHelpersTest, OnlyADebugBuildDrawsLines) {
    const Picture plain = Draw();
    DebugExt::DrawCircle({}, 1, {}, 1);
#ifdef NDEBUG
    EXPECT_EQ(Draw().bytes, plain.bytes);
#else
    EXPECT_NE(Draw().bytes, plain.bytes);
#endif
}

}  // namespace
}  // namespace Pevrane::Common
