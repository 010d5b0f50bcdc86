/*
 * Checks coroutines that advance with the frame: routines started on a component, which end with
 * its object, and tasks, which hand a result or an error to whoever awaits them. Small coroutines
 * wait and then write a note, so the journal shows at which moment each one went on.
 */
#include "engine/scene/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Routines : public ProbeTest {
protected:
    // Runs a frame and empties the journal, so that create, enable and start do not show in what a
    // test hears. Doubled braces are literal ones to fmt.
    Probe& LoadProbe(std::string_view type = "Probe") {
        Load(fmt::format("objects: [{{name: A, components: {{{}: }}}}]", type));
        RunFrames();
        Heard();
        return Get<Probe>("A");
    }
};

// Parameters are taken by value so that they live in the coroutine's own frame; the caller's
// arguments may be gone when it resumes.
Routine NoteAfter(Waiting wait, Probe* probe, std::string what) {
    co_await wait;
    probe->Note(what);
}

Routine NoteEveryFrame(Probe* probe) {
    for (;;) {
        probe->Note("tick");
        co_await NextFrame();
    }
}

Task<int> Answer(bool fail) {
    co_await NextFrame();
    if (fail) throw Error("no answer");
    co_return 42;
}

Task<std::string> Relay(Task<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const Error& error) {
        co_return error.what();
    }
}

TEST_F(Routines, ResumeAtTheirMomentsOfTheFrame) {
    Probe& probe = LoadProbe("FrameProbe");
    probe.Start(NoteAfter(EndOfFrame(), &probe, "end"));
    probe.Start(NoteAfter(NextFrame(), &probe, "next"));
    probe.Start(NoteAfter(NextPhysicsStep(), &probe, "stepped"));
    // Started before the moment at which "next" resumes, yet it has to wait for the following
    // frame.
    When("A frame", [&] { probe.Start(NoteAfter(NextFrame(), &probe, "not this frame")); });
    RunFrames();
    EXPECT_EQ(Heard(), "A step, A stepped, A frame, A next, A late, A end");
}

TEST_F(Routines, WaitInTheirOwnClocks) {
    Probe& probe = LoadProbe();
    probe.Start(NoteAfter(Seconds(1), &probe, "scaled"));
    probe.Start(NoteAfter(RealSeconds(1), &probe, "real"));
    // The closure is a temporary that dies with this statement, so it captures nothing; the probe
    // comes as a parameter, which the coroutine keeps.
    probe.Start([](Probe* waiter) -> Routine {
        co_await Until([waiter] { return waiter->Time().Now() > 0.5f; });
        co_await NoteAfter(NextFrame(), waiter, "nested");
    }(&probe));

    GetRuntime().Time().SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Heard(), "A real");
    GetRuntime().Time().SetScale(1);
    // A second is 50 frames: after 49 the scaled wait is still open, and one more ends it.
    RunFrames(49);
    EXPECT_EQ(Heard(), "A nested");
    RunFrames();
    EXPECT_EQ(Heard(), "A scaled");
}

TEST_F(Routines, EndHoweverTheyAreCutOffFromInside) {
    Write("empty", "objects: []");
    RoutineHandle handle;
    const std::function<void(Probe&)> endings[] = {
        [&](Probe&) { handle.Stop(); },
        [](Probe& probe) { probe.StopRoutines(); },
        [](Probe& probe) { probe.Object().SetActive(false), probe.Object().SetActive(true); },
        [](Probe& probe) { probe.Object().Destroy(); },
        [&](Probe&) { Scenes().LoadNow("empty", LoadMode::Single); },
    };
    for (const auto& end : endings) {
        Scenes().LoadNow("empty", LoadMode::Single);
        Probe& probe = LoadProbe();
        // Start runs the routine up to its first wait, so one tick comes before the disabling.
        // Disabling does not stop it, and the second tick sets off the ending.
        handle = probe.Start(NoteEveryFrame(&probe));
        probe.SetEnabled(false);
        When("A tick", [&] { end(probe); });
        RunFrames();
        EXPECT_THAT(Heard(), HasSubstr("A tick, A disable, A tick"));
        RunFrames(2);
        EXPECT_EQ(Heard(), "");
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(GetRuntime().Routines().Count(), 0);
    }
}

TEST_F(Routines, TasksCarryResultsAndFailuresAndNoFailureIsLost) {
    const auto good = Relay(Answer(false)), bad = Relay(Answer(true));
    RunFrames();
    EXPECT_EQ(good.Result(), "42");
    EXPECT_EQ(bad.Result(), "no answer");
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // Nobody holds this task, yet it runs on and its error is reported; the routine's error also
    // names its component and path.
    Answer(true);
    LoadProbe().Start([]() -> Routine { co_await Answer(true); }());
    RunFrames();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("a task that nobody awaited: no answer", "a routine of Probe on /A: no answer"));
}

TEST_F(Routines, AMemberTaskEndsWithItsObjectAndFailsThoseWhoWait) {
    struct Service : Referable {
        Task<int> Read() {
            co_await Seconds(1);
            co_return value;
        }
        int value = 1;
    };
    GetRuntime();
    auto service = std::make_unique<Service>();
    const auto relayed = Relay(service->Read());
    // Read is still waiting and would go on to use value of a deleted object. It is ended instead,
    // and Relay receives an error.
    service.reset();
    RunSeconds(2);
    EXPECT_THAT(relayed.Result(), HasSubstr("owner was destroyed"));
}

template <class Condition>
concept Awaitable = requires(Condition&& condition) {
    Until(std::forward<Condition>(condition));
};
// Until refuses a temporary std::function and accepts a named one, and the compiler checks both.
static_assert(!Awaitable<std::function<bool()>> && Awaitable<std::function<bool()>&>);

}  // namespace
}  // namespace Engine
