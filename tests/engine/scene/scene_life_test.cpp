/*
 * Follows scenes and their objects from loading to destruction: which callbacks run, in which
 * order, and what happens when an object, a component or a whole scene goes away inside one.
 * Probes write their callbacks into a journal as a name and a word, and Heard() returns what was
 * written since it was last asked, so a bare call throws the earlier notes away. When() ties an
 * action to one journal entry, which lets a test act from inside a callback. Scenes are written as
 * text, and frames last 0.02 seconds. The last test covers Event without a scene.
 */
#include "engine/scene/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneLife = ProbeTest;

// Inject reaches everything in content order, even Off and Muted. Create goes to components on
// active objects, so Muted gets it although it is disabled, and enable goes to those that are
// enabled too. From create on, EarlyProbe comes before FrameProbe, which puts B ahead of A
// although it was written last.
TEST_F(SceneLife, GiveCallbacksByExecutionOrderThenByCreation) {
    Load(R"(objects:
      - {name: A, components: {FrameProbe: }}
      - {name: Off, active: false, components: {FrameProbe: }}
      - {name: Muted, components: {FrameProbe: {enabled: false}}}
      - {name: B, components: {EarlyProbe: }})");
    EXPECT_EQ(Heard(),
              "A inject, Off inject, Muted inject, B inject, B create, A create, Muted create, B enable, A enable");

    GetRuntime().On(Phase::Tweens).Add([&] { GetJournal().Note("tweens"); });
    GetRuntime().On(Phase::Cameras).Add([&] { GetJournal().Note("cameras"); });
    RunFrames();
    EXPECT_EQ(Heard(), "B start, A start, B step, A step, B frame, A frame, tweens, B late, A late, cameras");

    // Activation and deactivation act at once, while Destroy waits for the end of the frame: B
    // still gets its step, frame and late, and goes after the cameras. Off is created only now
    // that it is active.
    Object("Off").SetActive(true);
    Object("A").SetActive(false);
    Object("B").Destroy();
    RunFrames();
    EXPECT_EQ(Heard(),
              "Off create, Off enable, A disable, Off start, B step, Off step, B frame, Off frame, tweens, B late, "
              "Off late, cameras, B disable, B destroy");
}

TEST_F(SceneLife, StepPhysicsByScaledTimeAndClampAStall) {
    Clock& clock = GetRuntime().Time();
    clock.SetScale(0.5f);
    // 100 frames make 2 s, halved to 1 s of scaled time, which is 50 physics steps of 0.02 s.
    RunFrames(100);
    EXPECT_EQ(clock.StepCount(), 50);

    clock.SetScale(0);
    RunFrames(50);
    EXPECT_EQ(clock.StepCount(), 50);
    EXPECT_NEAR(clock.UnscaledNow(), 3, 1e-4);

    clock.SetScale(1);
    // However long the stall, this frame counts as 0.1 s of game time: 5 more steps, and Now goes
    // from 1.0 to 1.1. RealNow keeps all of it: 3 + 10 + 0.02.
    GetPlatform().Stall(10);
    RunFrames();
    EXPECT_EQ(clock.StepCount(), 55);
    EXPECT_NEAR(clock.Now(), 1.1, 1e-4);
    EXPECT_NEAR(clock.RealNow(), 13.02, 1e-4);
}

TEST_F(SceneLife, SurviveDestructionAndUnloadingFromInsideAnyCallback) {
    Write("empty", "objects: []");
    const std::map<std::string, std::function<void(SceneObject&)>> disasters{
        {"object", [](SceneObject& object) { object.Destroy(); }},
        {"parent", [](SceneObject& object) { object.Parent()->Destroy(); }},
        {"component", [](SceneObject& object) { object.Get<Probe>().Destroy(); }},
        {"scene", [&](SceneObject&) { Scenes().LoadNow("empty", LoadMode::Single); }},
    };
    for (const auto& [name, disaster] : disasters) {
        for (const std::string callback :
             {"create", "enable", "start", "step", "frame", "late", "disable", "destroy"}) {
            SCOPED_TRACE(name + " in " + callback);
            Scenes().LoadNow("empty", LoadMode::Single);
            // Parent starts inactive, so that A exists and can be tied to a disaster before its
            // create callback runs.
            Load(R"(objects:
              - name: Parent
                active: false
                children: [{name: A, components: {FrameProbe: }}, {name: B, components: {FrameProbe: }}])");
            const Ref<Probe> probe = &Get<Probe>("A");
            When("A " + callback, [&] { disaster(probe->Object()); });
            Object("Parent").SetActive(true);
            RunFrames(2);
            // Running frames brings on the callbacks up to late, but disable and destroy need a
            // push. In those two rounds nothing has struck yet, so probe still refers to a live
            // component here.
            if (callback == "disable") probe->SetEnabled(false);
            if (callback == "destroy") probe->Object().Destroy();
            RunFrames(2);

            EXPECT_FALSE(probe);
            const std::string heard = Heard();
            ASSERT_THAT(heard, HasSubstr("A destroy"));
            // Starting one character further skips the match itself; after its destroy, A must not
            // be heard again.
            EXPECT_EQ(heard.find("A ", heard.find("A destroy") + 1), heard.npos) << heard;
        }
    }
}

TEST_F(SceneLife, ASceneMayBeClosedAgainWhileItClosesAndTakesNoMoreChildrenThen) {
    Write("empty", "objects: []");
    const Ref<Scene> scene = &Load("objects: [{name: A, components: {Probe: }}]");
    Transform& gone = Object("A").GetTransform();
    // The same load runs again inside the one that is closing the scene; both have to return with
    // the old scene gone.
    When("A destroy", [&] { Scenes().LoadNow("empty", LoadMode::Single); });
    Scenes().LoadNow("empty", LoadMode::Single);
    EXPECT_FALSE(scene);

    EXPECT_THROW(Scenes().CreateObject("Late", &gone), Error);
    // Here CreateObject succeeds and SetParent fails, so a Late without a parent remains, which
    // the last check finds.
    EXPECT_THROW(Scenes().CreateObject("Late").GetTransform().SetParent(&gone), Error);
    RunFrames();
    EXPECT_EQ(Object("Late").Parent(), nullptr);
}

TEST_F(SceneLife, ReportAFailureWithThePathAndGoOn) {
    Load(
        "objects: [{name: Top, children: [{name: A, components: {FrameProbe: }}, {name: B, components: {FrameProbe: "
        "}}]}]");
    // Following an unset Ref throws. That costs A the rest of this one callback; B's frame and A's
    // own late still come.
    When("A frame", [] { Ref<Transform>()->Position(); });
    RunFrames();
    EXPECT_THAT(Heard(), HasSubstr("A frame, B frame, A late"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("FrameProbe on /Top/A: followed a reference to a Transform that was never set"));
}

TEST_F(SceneLife, ASingleLoadKeepsPersistentObjectsAndABadOneKeepsEverything) {
    Write("next", "objects: [{name: New, components: {Probe: }}]");
    // Half is sound and stands before the entry that fails, yet not even its inject is heard: a
    // load that fails leaves the old scene alone and tells no new object anything.
    Write("bad", "objects: [{name: Half, components: {Probe: }}, {use: nothing}]");
    const Ref<Scene> first = &Load("objects: [{name: Old, components: {Probe: }}, {name: Kept}]");
    Object("Kept").MakePersistent();
    RunFrames();
    Heard();

    const auto bad = Scenes().Load("bad", LoadMode::Single);
    RunFrames();
    EXPECT_THROW(bad.Result(), ContentError);
    EXPECT_EQ(Heard(), "");

    const auto loading = Scenes().Load("next", LoadMode::Single);
    EXPECT_FALSE(loading.IsCompleted());
    RunFrames();
    EXPECT_EQ(Heard(), "Old disable, Old destroy, New inject, New create, New enable");
    EXPECT_FALSE(first);
    // New objects go into the scene just loaded, so Fresh leaves with it on Unload and Kept alone
    // remains.
    EXPECT_EQ(&Scenes().CreateObject("Fresh").GetScene(), loading.Result().Get());

    Scenes().Unload(loading.Result());
    RunFrames();
    EXPECT_THAT(Scenes().Objects(), ElementsAre(&Object("Kept")));
}

TEST_F(SceneLife, ReparentingKeepsTheChosenPoseAndFollowsActivation) {
    Load(R"(objects:
      - {name: Frame, at: [10, 0, 0], turn: [0, 90, 0], scale: 2, active: false, children: [{name: First}]}
      - {name: A, at: [0, 0, 1], components: {Probe: }, children: [{name: Tip, at: [0, 0, 1]}]})");
    Transform &frame = Get<Transform>("Frame"), &a = Get<Transform>("A"), &tip = Get<Transform>("Tip");
    Heard();

    // A keeps its local numbers, so Tip lies 1 + 1 = 2 along Frame's z. The scale makes that 4 and
    // the quarter turn lays it along x: 10 + 4 = 14.
    a.SetParent(&frame, KeepPose::Local);
    EXPECT_THAT(tip.Position(), IsNear({14, 0, 0}));
    EXPECT_EQ(Heard(), "A disable");
    // A search below an object finds inactive ones; a search through the scenes does not.
    EXPECT_EQ(Object("Frame").FindInChildren<Probe>(), &Get<Probe>("A"));
    EXPECT_EQ(Scenes().Find<Probe>(), nullptr);
    a.SetSiblingIndex(0);
    EXPECT_EQ(Get<Transform>("First").SiblingIndex(), 1);
    // Tip is below A, which is below Frame, so this would close a ring.
    EXPECT_THROW(frame.SetParent(&tip), Error);

    // Without a KeepPose the world pose is kept: Tip stays put, and A takes Frame's scale of 2 as
    // its own.
    a.SetParent(nullptr);
    EXPECT_THAT(tip.Position(), IsNear({14, 0, 0}));
    EXPECT_THAT(a.LocalScale(), IsNear(Vector3(2)));
    EXPECT_EQ(Heard(), "A enable");
}

// A move marks what lies below it only as far down as it was read since the last move; nothing there may keep a pose
// from before either move.
TEST_F(SceneLife, ATransformFollowsEveryMoveAboveItWhateverWasReadInBetween) {
    Load(R"(objects:
      - {name: Root, children: [{name: Arm, at: [0, 1, 0], children: [{name: Hand, at: [0, 1, 0]}]}]})");
    Transform &root = Get<Transform>("Root"), &arm = Get<Transform>("Arm"), &hand = Get<Transform>("Hand");
    EXPECT_THAT(hand.Position(), IsNear({0, 2, 0}));

    root.SetPosition({1, 0, 0});
    // Only Arm is read here, so Hand is still unread since the first move when the second one
    // comes.
    EXPECT_THAT(arm.Position(), IsNear({1, 1, 0}));
    root.SetPosition({2, 0, 0});
    EXPECT_THAT(hand.Position(), IsNear({2, 2, 0}));
    root.SetPosition({3, 0, 0});
    root.SetPosition({4, 0, 0});
    EXPECT_THAT(arm.Position(), IsNear({4, 1, 0}));
    arm.SetLocalPosition({0, 2, 0});
    EXPECT_THAT(hand.Position(), IsNear({4, 3, 0}));
    EXPECT_THAT(arm.Position(), IsNear({4, 2, 0}));
}

TEST_F(SceneLife, CallByNameAtOnceLaterAndRepeatedly) {
    Load(R"(objects:
      - name: A
        components: {Probe: }
        children: [{name: Off, active: false, components: {Probe: }}, {name: B, components: {Probe: }}])");
    RunFrames();
    Heard();
    Object("A").Broadcast("Ping");
    Object("A").Broadcast("NobodyHasThis");
    EXPECT_EQ(Heard(), "A ping, B ping");

    // A is due at 0.1, 0.4 and 0.7, Off at 0.45. B ends at 0.6, so its call at 0.65 is dropped.
    // Being inactive keeps Off out of a Broadcast but does not hold back its delayed call.
    Get<Probe>("Off").CallAfter("Ping", 0.45f);
    Get<Probe>("A").CallEvery("Ping", 0.1f, 0.3f);
    Get<Probe>("B").CallAfter("Ping", 0.65f);
    Object("B").Destroy(0.6f);
    RunSeconds(0.8);
    EXPECT_EQ(Heard(), "A ping, A ping, Off ping, B disable, B destroy, A ping");

    Get<Probe>("A").CancelCalls("Ping");
    RunSeconds(1);
    EXPECT_EQ(Heard(), "");
    // An unknown name fails at the call itself and not a second later, whereas Broadcast passes
    // over it.
    EXPECT_THROW(Get<Probe>("A").CallAfter("Pong", 1), Error);
}

TEST_F(SceneLife, ASecondRuntimeStartsClean) {
    Load("objects: [{name: A, components: {Probe: }}]");
    const Ref<SceneObject> old = &Object("A");
    const std::uint32_t firstRandom = GetRuntime().Random().Bits();
    old->MakePersistent();
    When("never", [] {});
    GetRuntime().Time().SetScale(0);
    // Sent ahead, so that Run finds it and returns.
    GetPlatform().Send({InputEvent::Kind::Quit});
    EXPECT_EQ(GetRuntime().Run(), 0);
    Restart();
    EXPECT_THAT(Heard(), testing::EndsWith("A quit, A disable, A destroy"));
    // Has to come before the lines that ask for a runtime again, since those bring up the next
    // one.
    EXPECT_THROW(Runtime::Current(), Error);

    EXPECT_TRUE(GetJournal().reactions.empty());
    EXPECT_TRUE(Scenes().Objects().empty());
    EXPECT_EQ(GetRuntime().Time().Scale(), 1);
    EXPECT_EQ(GetRuntime().Random().Bits(), firstRandom);
    EXPECT_EQ(Scenes().CreateObject("B").Id(), 1);
    EXPECT_FALSE(old);
}

TEST(Events, PassOverHandlersThatLeaveOrDieInTheMiddle) {
    Event<int> event;
    std::string calls;
    Referable first, leaving;
    auto dying = std::make_unique<Referable>();
    // During the first Raise this handler removes itself and leaving, destroys the owner of the
    // third and adds a fourth. The removed ones are skipped and the added one waits for the next
    // Raise, hence new2 and no new1.
    event.Add(&first, [&](int) {
        calls += "first ";
        event.Remove(&first);
        event.Remove(&leaving);
        dying.reset();
        event.Add([&](int value) { calls += fmt::format("new{} ", value); });
    });
    event.Add(&leaving, [&](int) { calls += "leaving "; });
    event.Add(dying.get(), [&](int) { calls += "dying "; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "first new2 ");
}

}  // namespace
}  // namespace Engine
