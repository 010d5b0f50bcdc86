/*
 * Plays small animation graphs on a scene built from text and checks transforms, fields and notes
 * after a counted number of frames. A frame advances time by a sixtieth of a second, so 30 frames
 * are half a second. The fixture writes the clips and wraps a list of layers into a scene. Clip
 * events and Diarist both leave their traces in the notes of the Lamp on the animated object,
 * which gives one ordered record. X() reads the local x of an arm that rests at 0, so its value
 * shows directly how much of a clip is applied.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_types.h"
#include "engine/animation/state_behaviour.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Nested inside Lamp so that a clip has to reach a field within a field, as the path
// Lamp.glow.reach does.
struct Glow {
    static void Describe(Description<Glow>& type) { type.Field("reach", &Glow::reach); }

    Vector2 reach;
};

class Lamp final : public Behaviour {
public:
    static void Describe(Description<Lamp>& type) {
        // The range is part of what clips are checked against: a key that sets power to 11 is
        // refused when the content loads.
        type.Field("power", &Lamp::power).Range(0, 10);
        type.Field("color", &Lamp::color);
        type.Field("glow", &Lamp::glow);
        type.Field("label", &Lamp::label);
        type.Method("Note", &Lamp::Note);
        type.Method("Rebind", &Lamp::Rebind);
    }

    void Note(std::string text) { notes.push_back(std::move(text)); }
    // Called by a clip event, so the animator is rebound while it is still in the middle of its
    // own update.
    void Rebind() { Object().Get<Animator>().Rebind(); }

    float power = 1;
    Color color;
    Glow glow;
    // A string is neither a number nor a vector, which makes this the field that a clip must
    // refuse to animate.
    std::string label;
    std::vector<std::string> notes;
};

// Needs a Lamp on the same object as the animator, since it writes its notes there. The prefix
// from `of` tells apart the instances that share one list.
class Diarist final : public StateBehaviour {
public:
    static void Describe(Description<Diarist>& type) { type.Field("of", &Diarist::of); }

    void OnStateEnter(Animator& animator) override { Note(animator, fmt::format("enter {}", ++_entries)); }
    void OnStateExit(Animator& animator) override { Note(animator, "exit"); }
    void OnGroupEnter(Animator& animator) override { Note(animator, "enter group"); }
    void OnGroupExit(Animator& animator) override { Note(animator, "exit group"); }

    std::string of;

private:
    void Note(Animator& animator, const std::string& what) { animator.Object().Get<Lamp>().Note(of + " " + what); }

    // Counts the state entries of this one instance. A count that goes on to 2 shows that the same
    // instance was used again, and a count of 1 on a copied object shows a new one.
    int _entries = 0;
};

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        RegisterAnimationTypes(types);
        types.Add<Lamp, Diarist>();
        // Each clip has a single key, so it holds its pose for its whole length: x4 puts both arms
        // at x = 4 at any time. The doubled braces are literal ones for the format string.
        for (const int x : {1, 2, 4}) {
            Write(fmt::format("x{}", x),
                  fmt::format("AnimationClip: {{length: 1, keys: [{{time: 0, ArmL: {{move: [{0}, 0, 0]}}, "
                              "ArmR: {{move: [{0}, 0, 0]}}}}]}}",
                              x));
        }
    }

    // The Animator stands on the sixth line of this text, and BadContentIsReportedWithItsPlace
    // looks for ":6:" in its errors. Adding or removing a line here means changing that pattern as
    // well.
    static std::string SceneWith(const std::string& graph) {
        return "objects:\n"
               "- name: Doll\n"
               "  children: [{name: ArmL, at: [0, 1, 0]}, {name: ArmR, at: [0, 1, 0], children: [{name: Hand}]}]\n"
               "  components:\n"
               "    Lamp:\n"
               "    Animator: {graph: {parameters: {Go: Trigger, On: Bool, Count: Int, Speed: Float}, layers: [" +
               graph + "]}}";
    }
    static std::string Playing(const std::string& clip) { return "{states: [{name: Only, clip: {" + clip + "}}]}"; }

    Animator& Start(const std::string& layers) {
        Load(SceneWith(layers));
        return Get<Animator>("Doll");
    }
    Transform& Part(std::string_view name) { return Object(name).GetTransform(); }
    float X(std::string_view name = "ArmR") { return Part(name).LocalPosition().x; }
    // Empties the list while returning it, so a second call sees only what was noted since the
    // first.
    std::vector<std::string> TakeNotes() { return std::exchange(Get<Lamp>("Doll").notes, {}); }
};

TEST_F(AnimatorTest, ClipsDriveTransformsFieldsAndActivity) {
    Start(Playing(R"(keys: [
        {time: 0, ArmR: {move: 0, turn: 0, scale: 1}, Hand: {active: true},
         .: {Lamp.power: 0, Lamp.color: "000000", Lamp.glow.reach: 0}},
        {time: 1, ease: Linear, ArmR: {move: [2, 0, 0], turn: [0, 360, 0], scale: 5}, Hand: {active: false},
         .: {Lamp.power: 8, Lamp.color: FF0000, Lamp.glow.reach: [4, 8]}}])"));
    const Lamp& lamp = Get<Lamp>("Doll");

    // 45 frames are 0.75 of the way between the keys: x is 0.75 * 2 = 1.5 on top of the rest
    // position (0, 1, 0), the turn is 270 degrees and the scale is 1 + 0.75 * 4 = 4. Activity
    // cannot be blended, so Hand stays active until the second key is reached.
    RunFrames(45);
    EXPECT_THAT(Part("ArmR").LocalPosition(), IsNear({1.5f, 1, 0}));
    EXPECT_THAT(Part("ArmR").Forward(), IsNear({-1, 0, 0}));
    EXPECT_THAT(Part("ArmR").LocalScale(), IsNear(Vector3(4)));
    EXPECT_THAT(Vector3(lamp.power, lamp.color.r, lamp.glow.reach.y), IsNear({6, 0.75f, 6}));
    EXPECT_TRUE(Object("Hand").IsActive());

    RunSeconds(1);
    EXPECT_FLOAT_EQ(lamp.power, 8);
    EXPECT_FALSE(Object("Hand").IsActive());
}

TEST_F(AnimatorTest, LoopsReturnToTheirFirstKeyAndPosesMirror) {
    Start(Playing(R"(length: 1, loop: true,
        poses: {poses: {reach: {ArmR: {move: [1, 0, 2], turn: [0, 90, 0]}}}},
        keys: [{time: 0, pose: reach}, {time: 0.5, pose: mirrored reach}])"));

    // At 0.5 seconds the mirrored pose applies in full: what reach gives to ArmR goes to ArmL with
    // the sign of x and of the turn reversed, and ArmR is back at rest.
    RunFrames(30);
    EXPECT_THAT(Part("ArmL").LocalPosition(), IsNear({-1, 1, 2}));
    EXPECT_THAT(Part("ArmL").Forward(), IsNear({-1, 0, 0}));
    EXPECT_THAT(Part("ArmR").LocalPosition(), IsNear({0, 1, 0}));
    // 105 frames in all are 1.75 seconds, or 0.75 into the second round. That is halfway from the
    // key at 0.5 back to the first key, so ArmR is halfway from 0 to 1.
    RunFrames(75);
    EXPECT_NEAR(X(), 0.5f, 0.001f);
}

TEST_F(AnimatorTest, TransitionsWaitForAllTheirConditions) {
    Animator& animator = Start(R"({states: [{name: A}, {name: B, clip: x1}, {name: C}], transitions: [
        {from: A, to: B, when: [Go, not On, Count == 2, Speed > 0.5]}, {from: B, to: C, after: 0.5}]})");
    // Leaves the trigger alone, so Go, once set, stays pending over the calls that fail another
    // condition.
    const auto stateWith = [&](bool on, int count, float speed) {
        animator.SetBool("On", on);
        animator.SetInt("Count", count);
        animator.SetFloat("Speed", speed);
        RunFrames();
        return animator.StateName();
    };

    EXPECT_EQ(stateWith(false, 2, 1), "A");
    animator.SetTrigger("Go");
    // The next three calls each break exactly one condition: On is true, Count is 3, and Speed is
    // 0.5, which is not above 0.5. Only the fourth lets the transition happen, and that uses up
    // the trigger.
    EXPECT_EQ(stateWith(true, 2, 1), "A");
    EXPECT_EQ(stateWith(false, 3, 1), "A");
    EXPECT_EQ(stateWith(false, 2, 0.5f), "A");
    EXPECT_EQ(stateWith(false, 2, 1), "B");
    EXPECT_FALSE(animator.IsTriggered("Go"));

    // The frames stop short of the half second and then go past it, which leaves room for rounding
    // at the exact moment of the change.
    RunFrames(27);
    EXPECT_EQ(animator.StateName(), "B");
    RunFrames(5);
    EXPECT_EQ(animator.StateName(), "C");

    EXPECT_THROW(animator.SetTrigger("Stop"), Error);
    EXPECT_THROW(animator.SetFloat("Go", 1), Error);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeDoesNotJump) {
    Animator& animator = Start(R"({states: [{name: A}, {name: B, clip: x4}, {name: C, clip: x1}],
        transitions: [{to: C, when: Go, fade: 1}, {from: A, to: B, when: On, fade: 1}]})");
    animator.SetBool("On", true);
    RunFrames(30);
    // Halfway through the fade from rest to x4, so x is 2.
    EXPECT_NEAR(X(), 2, 0.01f);

    // The transition to C names no source state and so can cut into the running fade. It has to
    // start from the mixed pose at x = 2; starting from the full pose of B would jump to 4 and
    // break the limit of 0.12 per frame. 70 frames outlast the fade of 60.
    animator.SetTrigger("Go");
    for (int frame = 0; frame < 70; ++frame) {
        const float before = X();
        RunFrames();
        ASSERT_NEAR(X(), before, 0.12f);
    }
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimatorTest, BlendsByAFloat) {
    Animator& animator = Start(
        "{states: [{name: A, blendBy: Speed, blend: [{at: 0, clip: x1}, {at: 1, clip: x2}, {at: 5, clip: x4}]}]}");
    // Values outside the range hold the nearest end, so -3 gives 1 and 9 gives 4. In between, the
    // neighbours are mixed by distance: 4 lies three quarters of the way from 1 to 5, which gives
    // 2 + 0.75 * (4 - 2) = 3.5.
    for (const auto& [speed, x] : {std::pair{-3.0f, 1.0f}, {0.5f, 1.5f}, {1, 2}, {4, 3.5f}, {9, 4}}) {
        animator.SetFloat("Speed", speed);
        RunFrames();
        EXPECT_FLOAT_EQ(X(), x) << speed;
    }
}

TEST_F(AnimatorTest, LayersCoverWhatTheyMaskByTheirWeightAndShareATrigger) {
    Animator& animator = Start(R"(
        {states: [{name: A, clip: x1}, {name: B, clip: x2}], transitions: [{to: B, when: Go, fade: 0}]},
        {mask: ArmR, states: [{name: Free}, {name: C, clip: x4}], transitions: [{to: C, when: Go, fade: 0}]})");
    // The state Free has no clip, so the upper layer lets the lower one show through on ArmR.
    RunFrames();
    EXPECT_FLOAT_EQ(X(), 1);

    animator.SetTrigger("Go");
    animator.SetLayerWeight(1, 0.5f);
    // Both layers must react to the one trigger in the same frame. ArmR is then halfway from 2 to
    // 4, while ArmL is outside the mask and shows the lower layer alone.
    RunFrames();
    EXPECT_FLOAT_EQ(X("ArmR"), 3);
    EXPECT_FLOAT_EQ(X("ArmL"), 2);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnStateBehaviours) {
    Animator& animator = Start(R"({groups: {G: {behaviours: [{Diarist: {of: G}}]}}, states: [
        {name: A, behaviours: [{Diarist: {of: A}}]}, {name: B, group: G}, {name: C, group: G}]})");
    RunFrames();
    for (const char* state : {"B", "C", "A"}) animator.Play(state);
    const SceneObject& twin = GetRuntime().Scenes().Instantiate(animator.Object());
    RunFrames();

    // B and C share the one behaviour of group G, so its count runs on to 2. Going from B to C
    // stays inside the group and notes no group change. The group is entered before its state and
    // left after it.
    EXPECT_THAT(animator.Object().Get<Lamp>().notes,
                ElementsAre("A enter 1", "A exit", "G enter group", "G enter 1", "G exit", "G enter 2", "G exit",
                            "G exit group", "A enter 2"));
    EXPECT_THAT(twin.Get<Lamp>().notes, ElementsAre("A enter 1"));
}

TEST_F(AnimatorTest, EventsFireOncePerRoundEvenWhenAFrameSpansSeveral) {
    Animator& animator = Start(Playing(
        "length: 1, loop: true, events: [{time: 0, call: Note, with: start}, {time: 0.6, call: Note, with: step}]"));
    RunFrames(30);
    EXPECT_THAT(TakeNotes(), ElementsAre("start"));
    // One frame now covers 2 seconds, from 0.5 to 2.5, and so passes the events at 0.6, 1, 1.6 and
    // 2 in that order.
    animator.speed = 120;
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("step", "start", "step", "start"));
}

TEST_F(AnimatorTest, DisablingLetsGoAndEnablingFadesBack) {
    Animator& animator = Start("{states: [{name: A, clip: x2}]}");
    animator.resumeFade = 1;
    RunFrames();
    animator.SetEnabled(false);
    Part("ArmR").SetLocalPosition({10, 1, 0});
    RunFrames(5);
    EXPECT_FLOAT_EQ(X(), 10);

    animator.SetEnabled(true);
    // The fade starts from where the arm was left, not from its rest position: halfway from 10 to
    // 2 is 6.
    RunFrames(30);
    EXPECT_NEAR(X(), 6, 0.01f);
    RunFrames(31);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(AnimatorTest, DeactivatingKeepsValuesAndRebindingForgetsThem) {
    Animator& animator = Start("{states: [{name: A, clip: x1}, {name: B, clip: x4}]}");
    animator.SetBool("On", true);
    animator.Play("B");
    RunFrames();
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    RunFrames();
    // Activating again starts over in the first state, A, although B was playing, while the
    // parameter On keeps its value.
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_TRUE(animator.GetBool("On"));

    animator.startValues = {{"Speed", 3}};
    animator.Rebind();
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3);
    // No frame has run since Rebind, so the call itself must have put the arm back at rest.
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(animator.GetBool("On"));
}

TEST_F(AnimatorTest, SurvivesARebindInAnEventAndTheLossOfATarget) {
    Start(
        Playing("length: 1, events: [{time: 0.1, call: Rebind}], keys: [{time: 0, ArmL: {move: 1}, ArmR: {move: 1}}]"));
    // The event at 0.1 seconds comes due around the sixth frame, so the frames after it play on
    // the rebound animator.
    RunFrames(10);
    EXPECT_FLOAT_EQ(X(), 1);
    Object("ArmL").Destroy();
    RunFrames(2);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorPlaysInAPause) {
    Animator& animator = Start(Playing("keys: [{time: 0, ArmR: {move: 0}}, {time: 0.2, ArmR: {move: 1}}]"));
    // With a time scale of 0 the clip cannot leave its first key until the animator counts
    // unscaled time.
    GetRuntime().Time().SetScale(0);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), 0);
    animator.unscaledTime = true;
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimatorTest, BadContentIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {Playing("keys: [{time: 1}, {time: 1}]"), "after that of the key before"},
        {Playing("length: 1, keys: [{time: 2}]"), "within the clip's length"},
        {Playing("keys: [{time: 0, pose: bow}]"), "the name of a pose"},
        {Playing("keys: [{time: 0, .: {Lamp.heat: 1}}]"), "a field of Lamp"},
        {Playing("keys: [{time: 0, .: {Lamp.label: 1}}]"), "a number, a vector"},
        {Playing("keys: [{time: 0, .: {Lamp.power: 11}}]"), "limits of power"},
        {Playing("keys: [{time: 0, Tail: 0}]"), "no 'Tail' below"},
        {Playing("keys: [{time: 0, Hand: {Lamp.power: 1}}]"), "no Lamp"},
        {Playing("events: [{call: Ring}]"), "a method of a component"},
        {"{states: [{name: A}, {name: A}]}", "two states"},
        {"{states: [{name: A}], transitions: [{to: B}]}", "a state of this layer"},
        {"{states: [{name: A}], transitions: [{to: A, when: Speed}]}", "a Trigger or Bool"},
        {"{states: [{name: A}], transitions: [{to: A, when: Speed > fast}]}", "number"},
        {"{states: [{name: A, blendBy: Speed, blend: [{at: 1, clip: x1}, {at: 0, clip: x2}]}]}", "rising order"},
    };
    for (const auto& [layers, message] : cases) {
        std::string error = LoadError(SceneWith(layers));
        // Some mistakes make the load fail and others are only reported, so both texts are joined
        // before the message and its place are looked for.
        for (const std::string& reported : TakeErrors()) error += reported;
        EXPECT_THAT(error, testing::AllOf(HasSubstr(message), testing::ContainsRegex(":6:[0-9]+: "))) << layers;
    }
}

}  // namespace
}  // namespace Engine
