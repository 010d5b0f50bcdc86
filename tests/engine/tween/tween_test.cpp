/*
 * Tests tweens made in code: when they read their start, how delay, loops, clocks and direction
 * shape the value, and what callbacks may do to them. Slide moves one box along x at an even pace,
 * so its place follows from time alone, and XAfter runs the clock on and reads it; times add up
 * within a test. Watched and Note turn a tween's events into words whose order is compared, and
 * LiveCount shows whether a tween was left behind.
 */
#include "engine/tween/tweens.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public SceneTest {
protected:
    void SetUp() override {
        Load("objects: [{name: Box}]");
        box = &Object("Box").GetTransform();
        RunFrames();
    }

    // Sets the end alone; the start is read when the tween first runs, not here.
    ValueHandle<Vector3> Slide(float x, float seconds) {
        const auto tween = TweenPosition(*box, {x, 0, 0}, seconds);
        tween.WithEase(Ease::Linear);
        return tween;
    }
    float XAfter(double seconds) {
        RunSeconds(seconds);
        return box->Position().x;
    }
    Callback<> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }
    TweenHandle Watched(TweenHandle tween) {
        tween.OnPlay(Note("play")).OnLoop(Note("loop")).OnComplete(Note("complete"));
        return tween.OnRewind(Note("rewind")).OnKill(Note("kill"));
    }
    TweenWorld& World() { return GetRuntime().Get<TweenWorld>(); }

    // Slack for the frame on which a value is read: at one unit a second, a sixtieth of a second
    // moves 0.017. Faster tweens take a multiple.
    static constexpr float aFrame = 0.02f;
    Ref<Transform> box;
    std::vector<std::string> notes;
};

TEST(Ease, CurvesAreUnbrokenAndHaveTheStandardShapes) {
    for (const EnumValue& named : EnumDescription<Ease>::All()) {
        const auto ease = static_cast<Ease>(named.value);
        // Begins just below 0 and runs on to 1, so a jump at either end shows as well.
        for (float t = -0.001f; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << named.name << " at " << t;
        }
    }
    // For example, OutQuad is 1 - 0.75 * 0.75 = 0.4375 and InOutCubic is 4 * 0.25 * 0.25 * 0.25 =
    // 0.0625. The Back curves dip below 0 first.
    const std::tuple<Ease, std::string_view, float> atAQuarter[] = {
        {Ease::InSine, "InSine", 0.0761f},         {Ease::OutQuad, "OutQuad", 0.4375f},
        {Ease::InOutCubic, "InOutCubic", 0.0625f}, {Ease::OutExpo, "OutExpo", 0.8232f},
        {Ease::OutElastic, "OutElastic", 0.9116f}, {Ease::InBack, "InBack", -0.0641f},
        {Ease::InOutBack, "InOutBack", -0.0997f},  {Ease::OutBounce, "OutBounce", 0.4727f}};
    for (const auto& [ease, name, value] : atAQuarter) {
        EXPECT_EQ(EnumName(ease), name);
        EXPECT_NEAR(Eased(ease, 0.25f), value, 0.0001f) << name;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEndsExactlyAndDies) {
    const TweenHandle tween = Watched(Slide(0.7f, 1).WithDelay(0.5f));
    RunSeconds(0.25);
    // Moved during the delay, so the tween starts from -0.3. At 1 s it is halfway through its run:
    // -0.3 + 0.5 = 0.2.
    box->SetPosition({-0.3f, 0, 0});
    EXPECT_TRUE(notes.empty());
    EXPECT_NEAR(XAfter(0.75), 0.2f, aFrame);
    EXPECT_EQ(XAfter(0.6), 0.7f);
    EXPECT_THAT(notes, ElementsAre("play", "loop", "complete", "kill"));

    // Calls on a dead handle do nothing and can still be chained.
    tween.Restart().PlayBackwards().Complete().Kill();
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(XAfter(0.1), 0.7f);
    EXPECT_EQ(World().LiveCount(), 0);
}

TEST_F(TweenTest, AKeptTweenIsSteeredBothWays) {
    const TweenHandle tween = Watched(Slide(1, 1).WithDelay(0.2f).KeepAlive().WithId("door").Pause());
    EXPECT_EQ(XAfter(0.5), 0);
    World().PlayAll("door");
    EXPECT_NEAR(XAfter(0.7), 0.5f, aFrame);
    // Play at the end changes nothing and leaves no note; the second "play" in the list comes from
    // PlayBackwards.
    tween.Complete().Play();
    EXPECT_EQ(XAfter(0.1), 1);
    EXPECT_TRUE(tween.IsComplete());

    tween.PlayBackwards();
    EXPECT_NEAR(XAfter(0.25), 0.75f, aFrame);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("play", "loop", "complete", "play", "rewind"));

    box->SetPosition({9, 0, 0});
    // A restart returns to the start read on the first run, 0, not to the 9 where the box stands.
    // The delay counts again, so 0.5 s give 0.3.
    World().RestartAll("door");
    EXPECT_EQ(box->Position().x, 0);
    EXPECT_NEAR(XAfter(0.5), 0.3f, aFrame);
}

TEST_F(TweenTest, LoopsRepeatOrSwingBack) {
    // An endless tween has no end to jump to, so Complete leaves it running.
    const TweenHandle endless = Slide(1, 1).WithLoops(endlessLoops).Complete();
    EXPECT_NEAR(XAfter(2.25), 0.25f, aFrame);
    EXPECT_EQ(endless.CompletedLoops(), 2);
    // Rewinding before the kill puts the box back at 0 for the next tween.
    endless.Rewind().Kill();

    Watched(Slide(1, 1).WithLoops(2, LoopMode::Yoyo));
    EXPECT_NEAR(XAfter(1.25), 0.75f, aFrame);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_THAT(notes, ElementsAre("play", "loop", "loop", "complete", "kill"));
}

TEST_F(TweenTest, FollowsItsOwnScaleAndTheChosenClock) {
    int count = -1;
    // Counts down from 10 in unscaled time, so 0.8 s leave 2. The slide is halved twice, by the
    // clock and by its own scale: 0.8 * 0.25 = 0.2.
    TweenValue(*box, 10, 0, 1, [&](int value) { count = value; }).WithEase(Ease::Linear).InUnscaledTime();
    const TweenHandle tween = Slide(1, 1).SetTimeScale(0.5f);
    GetRuntime().Time().SetScale(0.5f);
    EXPECT_NEAR(XAfter(0.8), 0.2f, aFrame);
    EXPECT_EQ(count, 2);
    tween.SetTimeScale(0);
    EXPECT_NEAR(XAfter(0.5), 0.2f, aFrame);
}

TEST_F(TweenTest, SwappedEndsComeHomeToTheValueAtTheFirstRun) {
    const TweenHandle tween = Slide(5, 1).SwapEnds().WithDelay(0.5f).KeepAlive().Pause();
    box->SetPosition({3, 0, 0});
    EXPECT_EQ(XAfter(0.1), 3);
    for (int run = 0; run < 2; ++run) {
        tween.Restart();
        // During the delay the box already stands at the swapped start, 5. It ends at 3, its place
        // when the tween first ran, on the second run too.
        EXPECT_EQ(XAfter(0.25), 5);
        EXPECT_EQ(XAfter(1.5), 3);
    }
}

TEST_F(TweenTest, APunchSwingsBothWaysAndLeavesNoTrace) {
    PunchScale(*box, {.strength = Vector3(0.4f), .vibrato = 4, .elasticity = 0.5f}, 1).WithEase(Ease::Linear);
    float least = 1;
    float most = 1;
    // 70 frames of a sixtieth outlast the one second, so the final check sees the finished tween.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        least = std::min(least, box->LocalScale().x);
        most = std::max(most, box->LocalScale().x);
    }
    EXPECT_NEAR(most, 1.4f, 0.01f);
    EXPECT_NEAR(least, 0.85f, 0.01f);
    EXPECT_EQ(box->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, ASequenceRunsItsMembersInTurnAndUndoesThemInReverse) {
    // A round lasts 2 s: a slide until 1 s, a delay until 1.5 s, then from 1 to 3 at 4 units a
    // second. At 1.75 s x is 2, and at 2.5 s the second round has reached 0.5.
    const SequenceHandle sequence = TweenSequence(*box).Append(Slide(1, 1)).Append(Slide(3, 0.5f).WithDelay(0.5f));
    sequence.InsertCall(1, Note("middle")).InsertCall(0, Note("start")).WithLoops(2).KeepAlive();
    EXPECT_EQ(XAfter(1.25), 1);
    EXPECT_NEAR(XAfter(0.5), 2, 4 * aFrame);
    EXPECT_NEAR(XAfter(0.75), 0.5f, 2 * aFrame);
    // The jump to the end passes the middle of the second round, and that call is still made.
    sequence.Complete();
    EXPECT_EQ(box->Position().x, 3);
    EXPECT_THAT(notes, ElementsAre("start", "middle", "start", "middle"));

    sequence.Restart().Complete().PlayBackwards();
    notes.clear();
    // Backwards from 4 s, 2.25 s lead to 1.75 s and 1.25 s more to 0.5 s. Calls stay silent in
    // this direction.
    EXPECT_NEAR(XAfter(2.25), 2, 4 * aFrame);
    EXPECT_NEAR(XAfter(1.25), 0.5f, 2 * aFrame);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_TRUE(notes.empty());

    EXPECT_THROW(sequence.Append(sequence), Error);
    sequence.Kill();
    EXPECT_EQ(World().LiveCount(), 0);
    // After an endless member, no later one would get its turn.
    EXPECT_THROW(TweenSequence(*box).Append(Slide(1, 1).WithLoops(endlessLoops)), Error);
}

TEST_F(TweenTest, CallbacksMayRestartKillAndStartTweens) {
    TweenHandle tween = Slide(1, 0.1f);
    int runs = 0;
    tween.OnComplete([&] {
        // The first two ends restart the tween. The third kills every tween of the box, this one
        // included, and starts a hundred more while the callback is still running.
        if (++runs < 3) return void(tween.Restart());
        KillTweens(*box);
        for (int i = 0; i < 100; ++i) tween = Slide(2, 0.1f);
    });
    TweenScale(*box, Vector3(2), 5).OnComplete(Note("scaled")).OnKill(Note("killed"));
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(notes, ElementsAre("killed"));
    EXPECT_EQ(World().LiveCount(), 0);
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedInACallbackFallsSilent) {
    // Destroying the object is not a kill: OnKill stays silent, as does OnComplete of the slower
    // tween.
    Slide(1, 0.1f).WithLoops(endlessLoops).OnLoop([&] { box->Object().Destroy(); }).OnKill(Note("kill"));
    const TweenHandle slow = TweenScale(*box, Vector3(2), 0.5f).OnComplete(Note("complete"));
    RunSeconds(1);
    EXPECT_FALSE(box);
    EXPECT_FALSE(slow.IsAlive());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(World().LiveCount(), 0);
}

TEST_F(TweenTest, TheSceneMayCloseInTheMiddleOfAnyCallback) {
    Write("level", "objects: [{name: Box}]");
    Transform& survivor = GetRuntime().Scenes().CreateObject("Survivor").GetTransform();
    survivor.Object().MakePersistent();
    // Clears the notes after closing the scene, so whatever is noted later comes from a tween that
    // outlived it.
    const auto reload = [&] {
        GetRuntime().Scenes().LoadNow("level", LoadMode::Single);
        box = &Object("Box").GetTransform();
        notes.clear();
    };
    const std::function<TweenHandle()> cases[] = {
        [&] { return Slide(1, 0.1f).OnPlay(reload); },
        [&] { return Slide(1, 0.1f).WithLoops(3).OnLoop(reload); },
        [&] { return Slide(1, 0.1f).OnComplete(reload); },
        [&] { return Slide(1, 0.1f).OnKill(reload); },
        [&] { return TweenValue(*box, 0.0f, 1.0f, 0, [&](float) { reload(); }); },
        [&] { return TweenSequence(*box).InsertCall(0, reload).Append(TweenScale(survivor, Vector3(2), 0)); },
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(&start - cases);
        // In the cases that hook reload to an event, it stands ahead of the note for that event,
        // so a note that still followed would be seen.
        Watched(start());
        TweenScale(*box, Vector3(2), 0.3f).OnComplete(Note("bystander"));
        RunSeconds(0.5);
        EXPECT_THAT(notes, ElementsAre());
        EXPECT_EQ(World().LiveCount(), 0);
    }
    // In the last case the sequence belongs to the box but scales Survivor, which outlives the
    // scene; that member must not run once the call before it has closed the scene.
    EXPECT_EQ(survivor.LocalScale(), Vector3(1));
}

TEST_F(TweenTest, AFailureIsReportedOnceAndStopsNothingElse) {
    // Throws on its first step and is reported once in half a second of frames, so it is not
    // stepped again.
    TweenValue(*box, 0.0f, 1.0f, 1, [](float) { throw Error("bad step"); });
    Slide(1, 0.1f).OnComplete([] { throw Error("bad end"); }).OnComplete(Note("next"));
    EXPECT_EQ(XAfter(0.5), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bad step"), HasSubstr("/Box")), HasSubstr("bad end")));
    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_THROW(Slide(1, -1), Error);
}

}  // namespace
}  // namespace Engine
