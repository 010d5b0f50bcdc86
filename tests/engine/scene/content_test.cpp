/*
 * Loads small YAML scenes and templates into a real runtime and checks what comes out: objects,
 * resolved references, error texts and the objects left after a failure. The described types below
 * give the field names and limits that the texts rely on, and the fixture registers them and
 * writes three shared files before each content test. Tests then add files of their own, load
 * through the scene or asset calls, and compare live components or the message. The last parts
 * cover random damage to a scene, asynchronous and baked resources, and the JSON form of the same
 * descriptions.
 */
#include <regex>

#include "engine/scene/wired_event.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Angry };
void Describe(EnumDescription<Mood>& type) {
    // The names pair with the enumerators by position, so both lists must keep the same order.
    type.Values({"Calm", "Angry"});
}

// The order of the fields matters twice: the JSON test expects its keys in the order of
// description, and it builds a value by position from the order of the members.
struct Stats {
    static void Describe(Description<Stats>& type) {
        // Both ends count as valid: 100 loads and 101 is refused. The limit applies to content,
        // not to later arithmetic such as in Hurt.
        type.Field("health", &Stats::health).Range(1, 100);
        type.Field("mood", &Stats::mood);
        type.Field("tags", &Stats::tags);
        type.Field("aim", &Stats::aim);
        type.Field("tint", &Stats::tint);
    }
    bool operator==(const Stats&) const = default;

    int health = 10;
    Mood mood = Mood::Calm;
    std::vector<std::string> tags;
    Vector3 aim;
    Color tint;
};

struct Rules final : Record {
    static void Describe(Description<Rules>& type) {
        // Unlike Range, this bound is exclusive, so a speed of 0 is an error.
        type.Field("speed", &Rules::speed).Above(0);
        type.Field("next", &Rules::next);
    }

    float speed = 1;
    Ref<Rules> next;
};

struct Guardian final : Behaviour {
    static void Describe(Description<Guardian>& type) {
        type.Field("stats", &Guardian::stats);
        // A component whose content gives no post fails to load, which is why even the second
        // Guardian in the level names one.
        type.Field("post", &Guardian::post).Required();
        type.Field("friends", &Guardian::friends);
        type.Field("rules", &Guardian::rules);
        type.Field("spawns", &Guardian::spawns);
        type.Field("sees", &Guardian::sees);
        type.Field("ramp", &Guardian::ramp);
        type.Field("alarm", &Guardian::alarm);
        type.Method("Hurt", &Guardian::Hurt);
    }
    void Hurt(int damage) { stats.health -= damage; }

    Stats stats;
    Ref<Transform> post;
    std::vector<Ref<Guardian>> friends;
    Ref<Rules> rules;
    Ref<Template> spawns;
    LayerMask sees;
    Curve ramp;
    WiredEvent<> alarm;
};

// Left reaches its Guardian through two templates, tower and then guard, so its changes go under
// overrides by object name. Right uses guard directly and can change the component in place.
// Left's friend /Right stands further down, so references can't be resolved while the objects are
// still being read in order.
constexpr std::string_view level = R"(objects:
  - {name: Gate, layer: Wall, children: [{name: Leaf}]}
  - name: Left
    use: tower
    at: [-2, 0, 0]
    turn: [0, 90, 0]
    overrides:
      Guard:
        components:
          Guardian: {stats: {mood: Angry}, friends: [/Right], rules: {speed: 3, next: rules}}
        children: [{name: Hat, tag: Loot, active: false}]
  - name: Right
    use: guard
    components:
      Guardian: {sees: {except: [Wall]}, ramp: [[0, 0], [1, 4]], spawns: tower}
      Guardian#2: {post: /Gate/Leaf, friends: [".:Guardian#2"], enabled: false}
)";

class Content : public SceneTest {
protected:
    void SetUp() override {
        types.Add<Rules, Guardian>();
        Write("rules", "Rules: {speed: 2}");
        // Paths here start at the template's own root: /Post is the child of this Guard wherever
        // it ends up, whereas /Right in the level starts at the scene's root.
        Write("guard", R"(
name: Guard
components:
  Guardian:
    stats: {health: 50, tint: FF000080}
    post: Post
    rules: rules
    alarm: [{on: ., call: Guardian.Hurt, with: 5}, {on: /Post, call: SetActive, with: false}]
children: [{name: Post, at: [0, 0, 1]}])");
        Write("tower", "children: [{use: guard, at: [0, 5, 0]}]");
    }
};

TEST_F(Content, NestsTemplatesWithOverridesAndReferences) {
    Load(level);
    Guardian &left = *Object("Left").FindInChildren<Guardian>(), &right = Get<Guardian>("Right");
    const Layer wall = GetRuntime().Assets().FindLayer("Wall");

    // Overrides merge field by field: only the mood comes from the level, while health 50 and the
    // tint stay from guard. The tint's last two digits, 80, are alpha 128 of 255.
    EXPECT_EQ(left.stats, (Stats{.health = 50, .mood = Mood::Angry, .tint = Color::Hex(0xFF0000, 128 / 255.0f)}));
    // Post sits at (0, 0, 1) in Guard. Left's quarter turn about y makes that (1, 0, 0), and
    // adding Guard's (0, 5, 0) and Left's (-2, 0, 0) gives (-1, 5, 0).
    EXPECT_THAT(left.post->Position(), IsNear({-1, 5, 0}));
    EXPECT_THAT(left.friends, ElementsAre(Ref(&right)));
    EXPECT_EQ(left.rules->speed, 3);
    // The override made a separate record in place with speed 3, and its next field points to the
    // shared rules file that Right still uses.
    EXPECT_EQ(left.rules->next, right.rules);
    EXPECT_EQ(Object("Hat").Path(), "/Left/Guard/Hat");
    // Leaf names no layer and takes Wall from its parent Gate.
    EXPECT_EQ(Object("Leaf").GetLayer(), wall);

    EXPECT_EQ(right.stats.mood, Mood::Calm);
    EXPECT_EQ(right.sees, ~LayerMask::Of(wall));
    // The curve is straight between its keys (0, 0) and (1, 4), so a quarter of the way gives 1.
    EXPECT_EQ(right.ramp.Evaluate(0.25f), 1);
    Guardian* second = Object("Right").FindAll<Guardian>().at(1);
    EXPECT_THAT(second->friends, ElementsAre(Ref(second)));
    EXPECT_FALSE(second->IsEnabled());
}

TEST_F(Content, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    Load(level);
    SceneManager& scenes = GetRuntime().Scenes();
    Guardian& original = *Object("Left").FindInChildren<Guardian>();
    // Set on the live object, so the copy's 25 below proves that copying starts from the present
    // 30, less the alarm's 5, and not from the template's 50.
    original.stats.health = 30;

    // The transform passed here lies inside the very tree being copied, so the copy must not pick
    // up its own new objects as it goes.
    Guardian& copy = *scenes.Instantiate(Object("Left"), {&original.GetTransform()}).FindInChildren<Guardian>();
    // Right is outside the copied tree, so both share it as a friend, while post and the alarm's
    // targets move to the copy's own objects.
    EXPECT_EQ(copy.friends, original.friends);
    copy.alarm.Raise();
    EXPECT_EQ(copy.stats.health, 25);
    EXPECT_FALSE(copy.post->Object().IsActive());
    EXPECT_EQ(original.stats.health, 30);
    EXPECT_TRUE(original.post->Object().IsActive());

    // Spawning adds up the offsets: (7, 0, 0), the tower's (0, 5, 0) and Post's (0, 0, 1).
    const SceneObject& spawned = scenes.Instantiate(*Get<Guardian>("Right").spawns, {.position = Vector3(7, 0, 0)});
    EXPECT_THAT(spawned.FindInChildren<Guardian>()->post->Position(), IsNear({7, 5, 1}));
}

TEST_F(Content, FailsWithThePlaceAndWhatWasExpected) {
    Write("hen", "children: [{use: egg}]");
    Write("egg", "use: hen");
    const std::pair<std::string, std::string> objects[] = {
        {"{nmae: A}", ":2:4: expected one of name, use,"},
        {"{name: A, name: B}", ":2:13: expected each key once, found 'name' again"},
        {"{at: [1, 2]}", ":2:8: expected a list of 3 numbers, found a list"},
        {"{at: [1, 2, 1e7]}", ":2:15: expected a smaller number"},
        {"{layer: Attic}", ":2:11: expected a layer (Default,"},
        {"{use: nothing}", ":2:9: expected the path of a content file, found 'nothing'"},
        {"{use: ../guard}", ":2:9: expected the path of a content file"},
        {"{use: rules}", ":2:9: expected a Template, but 'rules' is a Rules"},
        {"{use: hen}", "egg.yaml:1:6: expected no cycle, found hen -> egg -> hen"},
        {"{components: {Gardian: }}", ":2:17: expected a class of component, found 'Gardian'"},
        {"{components: {Rules: }}", ":2:17: Object: expected a class of component, found Rules"},
        {"{components: {Guardian: }}", ":2:3: Guardian on /Object: expected a value for post"},
        {"{use: guard, remove: [Rules]}", ":2:25: expected a component that the template has"},
        {"{name: [}", ":2:11: did not find expected node content"},
    };
    for (const auto& [object, error] : objects) EXPECT_THAT(LoadError("objects:\n- " + object), HasSubstr(error));

    // Each field gets a line to itself, so columns count from its first character: the 101 in the
    // second case follows 16 characters and is at 17.
    const std::pair<std::string, std::string> fields[] = {
        {"pots: .", ":2:1: expected a field of Guardian (stats, post,"},
        {"stats: {health: 101}", ":2:17: expected health to be at most 100, found '101'"},
        {"stats: {health: 1.5}", ":2:17: expected a whole number"},
        {"stats: {mood: Sad}", ":2:15: expected one of Calm, Angry, found 'Sad'"},
        {"rules: {speed: 0}", ":2:16: expected speed to be above 0"},
        {"post: Gone", ":2:7: expected one object named 'Gone' under /Guard, found 0"},
        {"friends: [Post]", ":2:11: expected a Guardian at 'Post', but /Guard/Post has none"},
        {"ramp: [[1, 0], [0, 1]]", ":2:17: expected times in rising order"},
        {"alarm: [{on: ., call: Guardian.Heal}]", ":2:23: expected a method that Guardian describes"},
    };
    for (const auto& [field, error] : fields) {
        EXPECT_THAT(LoadError("{objects: [{use: guard, components: {Guardian: {\n" + field + "}}}]}"),
                    HasSubstr(error));
    }
    // Every load above failed, and none may leave objects behind.
    EXPECT_TRUE(GetRuntime().Scenes().Objects().empty());
}

TEST_F(Content, NoMoreObjectsThanTheLimitCanBeMadeAtOnce) {
    const char* names[] = {"one", "ten", "hundred", "thousand", "myriad", "lakh"};
    Write("one", "name: Leaf");
    // Each file holds one object and ten of the file before, giving 1, 11, 111, 1,111, 11,111 and
    // 111,111 objects. Only the last is beyond the limit.
    for (std::size_t i = 1; i < std::size(names); ++i) {
        std::string children = fmt::format("name: {}\nchildren:\n", names[i]);
        for (int child = 0; child < 10; ++child) children += fmt::format("  - {{use: {}}}\n", names[i - 1]);
        Write(names[i], children);
    }
    EXPECT_THAT(LoadError("objects: [{use: lakh}]"),
                testing::MatchesRegex(".*lakh\\.yaml:[0-9]+:5: myriad: cannot make more than 100000 objects at once"));

    // What was made up to there is gone, and the room with it: after the 12,345 objects of the templates that did
    // load, there is room for seven copies of 11,111, and what the eighth made is gone too.
    SceneManager& scenes = GetRuntime().Scenes();
    const Ref<Template> myriad = GetRuntime().Assets().Load<Template>("myriad");
    std::size_t copies = 0;
    const auto copyUntilFull = [&] {
        // Only the exception ends this loop. The count goes up after Instantiate returns, so the
        // failed copy isn't counted.
        for (;; ++copies) scenes.Instantiate(*myriad);
    };
    EXPECT_THAT(copyUntilFull, testing::ThrowsMessage<ContentError>(HasSubstr("myriad.yaml:1:1: myriad: cannot")));
    EXPECT_EQ(copies, 7u);
    // The templates' own 12,345 objects use up room but aren't listed among the scene's objects.
    // With seven copies 90,122 are in use, and an eighth would make 101,233.
    EXPECT_EQ(scenes.Objects().size(), copies * 11111);
}

TEST_F(Content, ACheckFailsAsALoadWouldAndKeepsNothing) {
    Write("good", level);
    Write("bad", "objects:\n- {use: guard, components: {Guardian: {post: Gone}}}");
    SceneManager& scenes = GetRuntime().Scenes();

    scenes.Check("good");
    EXPECT_TRUE(scenes.Objects().empty());
    EXPECT_FALSE(scenes.FindScene("good"));
    try {
        scenes.Check("bad");
        // This records a failure without throwing, so the check for leftover objects still runs.
        ADD_FAILURE() << "a dangling reference passed";
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("bad.yaml:2:"));
        EXPECT_THAT(failure.what(), HasSubstr("expected one object named 'Gone'"));
    }
    EXPECT_TRUE(scenes.Objects().empty());
}

// Makes a few edits: a random byte, a character that matters to YAML, a cut, or a repeated run.
// Each cut takes at most 16 characters, so the level can't become empty, and erase and substr stop
// at the end of the text by themselves.
std::string Mutate(std::string text, RandomSource& random) {
    constexpr std::string_view syntax = "{}[]:,-#~&*!|>'\"./ \n\t09";
    const auto anywhere = [&] { return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))); };
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
        const std::size_t at = anywhere(), length = random.Range(1, 16);
        switch (random.Range(0, 4)) {
            case 0: text[at] = static_cast<char>(random.Bits()); break;
            case 1: text[at] = syntax[random.Bits() % syntax.size()]; break;
            case 2: text.erase(at, length); break;
            default: text.insert(anywhere(), text.substr(at, length));
        }
    }
    return text;
}

TEST_F(Content, MutatedAtRandomEitherLoadsOrGivesALocatedError) {
    const std::regex located(R"(\.yaml:[1-9]\d*:[1-9]\d*: )");
    // The fixed seed makes each round repeatable. Adding or reordering draws in Mutate changes all
    // the texts that follow.
    RandomSource random(1);
    int loaded = 0;
    for (int round = 0; round < 10000; ++round) {
        const std::string text = Mutate(std::string(level), random);
        const std::string error = LoadError(text);
        loaded += error.empty();
        ASSERT_TRUE(error.empty() || std::regex_search(error, located)) << error << "\n" << text;
        if (round % 100 == 0) Restart();
    }
    // Without this, the test would also pass if every mutated text were refused.
    EXPECT_GT(loaded, 0);
}

TEST_F(Content, LoadsResourcesOnceAtOnceOrLater) {
    AssetLibrary& assets = GetRuntime().Assets();
    const auto later = assets.LoadAsync("rules"), missing = assets.LoadAsync("nothing");
    // Asynchronous loads finish as frames run, not within the call. A missing file then gives a
    // null result instead of an exception.
    EXPECT_FALSE(later.IsCompleted());
    RunFrames();
    const Ref<Record> rules = assets.Load("rules");
    // Equal references show that both ways of loading share one record.
    EXPECT_EQ(later.Result(), rules);
    EXPECT_FALSE(missing.Result());

    assets.Unload(*rules);
    // Unloading clears references still held, and the next load reads the file again.
    EXPECT_FALSE(rules);
    EXPECT_EQ(assets.Load<Rules>("rules")->speed, 2);
}

TEST_F(Content, BakedBytesAreUsedUntilTheyAreDamagedOrTheSourceChanges) {
    const TemporaryFolder baked;
    const auto bytes = [&](bool baking, const std::string& fresh) {
        // A new runtime for each call leaves the baked folder as the only place where bytes can
        // survive between calls.
        Runtime runtime(GetPlatform(), types, {{content.Path()}, baked.Path(), baking});
        return runtime.Assets().Baked(*runtime.Assets().Load("rules"), "1", [&] { return fresh; });
    };
    bytes(true, "baked");
    EXPECT_EQ(bytes(false, "fresh"), "baked");

    const std::filesystem::path file = *std::filesystem::directory_iterator(baked.Path());
    const std::string whole = ReadFile(file).value();
    // Tries each length short of the whole, from an empty file up, and one changed byte at each
    // position. Any of these must make the callback's bytes win.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::string& damaged : {whole.substr(0, at), std::string(whole).replace(at, 1, "?")}) {
            WriteFile(file, damaged);
            EXPECT_EQ(bytes(false, "fresh"), "fresh") << damaged;
        }
    }

    // The intact file goes back first, so that the changed source alone explains the fresh result.
    WriteFile(file, whole);
    Write("rules", "Rules: {speed: 3}");
    EXPECT_EQ(bytes(false, "fresh"), "fresh");
}

TEST(Json, CarriesADescribedValueAndRefusesBadText) {
    const Stats stats{7, Mood::Angry, {"12", "a \"b\""}, {0.1f, 0, -2}, Color::Hex(0x102030)};
    const std::string json = WriteJson(stats);
    // The tag 12 stays quoted so that it reads back as text, 0.1f is written in short form, and a
    // colour given without alpha comes out opaque, as FF.
    EXPECT_EQ(json, R"({"health":7,"mood":"Angry","tags":["12","a \"b\""],"aim":[0.1,0,-2],"tint":"102030FF"})");
    EXPECT_EQ(ReadJson<Stats>(json), stats);
    EXPECT_THROW(ReadJson<Stats>(json.substr(1)), ContentError);
    // Nesting this deep must end in an error; a parser recursing once per bracket without a limit
    // could exhaust the stack.
    EXPECT_THROW(ParseJson(std::string(100000, '[')), ContentError);
}

}  // namespace
}  // namespace Engine
