/*
 * Checks when delayed calls, scheduled tasks, callback series and resource loads report back, as a
 * test lets time pass with RunSeconds, RunFrames or RunUntil. The timer and scheduler tests use
 * callbacks from Note, which append a letter to heard, so one string records both which calls ran
 * and in what order. The expected strings therefore depend on the exact steps of time between the
 * checks.
 */
#include "common/data/resources_manager.h"
#include "common/framework_test.h"
#include "common/timing/async_helper.h"
#include "common/timing/date.h"
#include "common/timing/scheduler.h"
#include "common/timing/timer.h"
#include "engine/render/model.h"

namespace Pevrane::Common {
namespace {

class TimingTest : public FrameworkTest {
protected:
    void SetUp() override { LoadServices(); }

    Callback<> Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
};

TEST_F(TimingTest, DelayedCallsFollowTheirClockAndCanBeAborted) {
    GetRuntime().Time().SetScale(0);
    // The last argument picks the clock. With false the call follows the time scale, here 0, so
    // 's' stays pending while 'r' comes due at 2 seconds, between the checks at 1.9 and 2.1.
    const Timer::Task scaled = Timer::InvokeDelayed(1, Note('s'), false);
    const Timer::Task real = Timer::InvokeDelayed(2, Note('r'), true);
    EXPECT_TRUE(Timer::InvokeDelayed(1, Note('x'), true).Abort());
    RunSeconds(1.9);
    EXPECT_EQ(heard, "");
    RunSeconds(0.2);
    EXPECT_TRUE(real.isDone());
    EXPECT_FALSE(real.Abort());
    EXPECT_FALSE(scaled.isDone());
    GetRuntime().Time().SetScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(heard, "rs");
}

TEST_F(TimingTest, DelayedCallsEndWithTheTimer) {
    const Timer::Task task = Timer::InvokeDelayed(0.1f, Note('x'));
    Timer::Instance()->Destroy();
    RunSeconds(0.2);
    EXPECT_EQ(heard, "");
    // Abort still succeeds because the call never ran.
    EXPECT_TRUE(task.Abort());
    EXPECT_THROW(Timer::InvokeDelayed(1, {}), Error);
}

TEST_F(TimingTest, ScheduledTasksWaitForACheck) {
    auto& scheduler = Object("Services").Add<Scheduler>();
    const auto periodic = scheduler.Schedule(Note('p'), 1.5f);
    scheduler.Invoke(Note('i'));
    RunFrames();
    EXPECT_EQ(heard, "ip");
    scheduler.InvokeDelayed(0.5f, Note('d'));
    // At 0.9 seconds 'd' is overdue by 0.4 yet unheard, since a due task waits for the scheduler's
    // next check. It shows by 1.8, and the 'p' due at 1.5 by 2.7.
    for (const char* expected : {"ip", "ipd", "ipdp"}) {
        RunSeconds(0.9);
        EXPECT_EQ(heard, expected);
    }

    // The task removes itself inside its own handler, so six seconds add a single 'l'.
    periodic->Handler = [&] {
        heard += 'l';
        scheduler.RemoveTask(periodic);
    };
    RunSeconds(6);
    EXPECT_EQ(heard, "ipdpl");
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle during the wait.
template <class T>
Routine Answer(Callback<T> completed, T result, float delay) {
    co_await Seconds(delay);
    completed(result);
}

TEST_F(TimingTest, ASeriesReportsOnce) {
    const std::pair<std::vector<bool>, std::string> cases[] = {
        {{true, true, true}, "+"}, {{true, false, true}, "-"}, {{false, false}, "-"}, {{true, false}, "-"}, {{}, ""}};
    for (const auto& [outcomes, expected] : cases) {
        std::vector<AsyncHelper::AsyncFunction> steps;
        for (const bool outcome : outcomes) {
            steps.push_back([outcome](Callback<bool> completed) { return Answer(completed, outcome, 0.2f); });
        }
        AsyncHelper::Series(steps, [this](bool succeeded) { heard += succeeded ? '+' : '-'; });
        // Each step takes 0.2 seconds, so three of them ending within 0.25 means they run side by
        // side. An empty list makes no report.
        RunSeconds(0.25);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(TimingTest, ResultsComeInOrderOfCompletion) {
    std::vector<int> results;
    const Callback<std::vector<int>> keep = [&](std::vector<int> all) { results = all; };
    const auto step = [](Callback<int> completed, int number) { return Answer(completed, number, number * 0.1f); };
    // The delays are 0.3, 0.1 and 0.2 seconds, so the results arrive as 1, 2, 3 and not in input
    // order.
    AsyncHelper::ForEach<int, int>({3, 1, 2}, step, keep);
    RunSeconds(0.4);
    EXPECT_THAT(results, ElementsAre(1, 2, 3));
    AsyncHelper::Series<int, int>({step, step}, keep);
    RunFrames();
    EXPECT_THAT(results, ElementsAre(0, 0));
}

TEST_F(TimingTest, DatesCountFromTheYearOne) {
    const Date start1970(TimeSpan(621'355'968'000'000'000));
    EXPECT_NEAR((Calendar::Now() - start1970) / std::chrono::seconds(1), GetPlatform().CalendarTime(), 1);
}

TEST_F(TimingTest, ResourcesAreRememberedEvenWhenMissing) {
    EXPECT_THROW(ResourcesManager::IsLoaded("flag"), Error);
    // Must precede the Write of the same path: the failed lookup is remembered, and Load gives
    // nothing even once the record exists.
    ResourcesManager::Preload({"late"});
    Write("late", "ScriptableFlag:");
    Write("flag", "ScriptableFlag:");
    EXPECT_FALSE(ResourcesManager::Load("late"));

    Ref<Record> flag;
    ResourcesManager::LoadAsync("flag", [&](Ref<Record> loaded) { flag = loaded; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(flag); }));
    EXPECT_TRUE(ResourcesManager::IsLoaded("flag"));
    ResourcesManager::Unload(*flag);
    ResourcesManager::Unload("late");
    EXPECT_FALSE(flag);
    EXPECT_THAT(ResourcesManager::LoadedResourcesPaths(), ElementsAre("late"));
}

TEST_F(TimingTest, AMeshIsTakenFromAChildOfATemplate) {
    Write("prop", "children: [{name: Lid, components: {MeshRenderer: {model: {}}}}, {name: Bare}]");
    EXPECT_TRUE(ResourcesManager::LoadMesh("prop/Lid"));
    // A missing template or a child without a mesh gives nothing, whereas a path without a child
    // part or with an unknown child is an Error.
    for (const char* none : {"", "prop/Bare", "missing/Lid"}) EXPECT_FALSE(ResourcesManager::LoadMesh(none)) << none;
    ResourcesManager::Load("text/all");
    for (const char* bad : {"prop", "prop/Hinge", "text/all"}) EXPECT_THROW(ResourcesManager::LoadMesh(bad), Error);
}

}  // namespace
}  // namespace Pevrane::Common
