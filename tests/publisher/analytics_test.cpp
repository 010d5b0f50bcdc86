/*
 * Plays levels through GameTest to compare the events kept by LocalPublisher, then calls an
 * AnalyticsService directly with two Listening providers to see which values reach them.
 */
#include "publisher/analytics/analytics_providers.h"
#include "publisher/local/local_publisher.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using Analytics = GameTest;

TEST_F(Analytics, EachLevelReportsItsStartAndItsEndWithTheCountOfCompletedLevels) {
    Boot();
    for (const char* result : {"Success", "Failure", "Success"}) {
        StartPlay();
        Command(fmt::format("SetGameState GameOver {} false", result));
        RunSteps(2);
        Continue();
    }
    // The number after the colon rises only after a success: the first win takes it from 0 to 1,
    // the failure leaves it at 1, and so the third level starts at 1 again.
    EXPECT_THAT(GetRuntime().Get<LocalPublisher>().Events(),
                ElementsAre("GameStarted:0", "GameFinished:0 won=true score=0", "GameStarted:1",
                            "GameFinished:1 won=false score=0", "GameStarted:1", "GameFinished:1 won=true score=0"));
}

struct Listening final : Common::EmptyAnalyticsProvider {
    void SetGender(std::string_view gender) override { heard.emplace_back(gender); }
    void SetBirthYear(int year) override { heard.push_back(std::to_string(year)); }

    std::vector<std::string> heard;
};

TEST(AnalyticsService, PassesOnlySensibleValuesToAllProviders) {
    Listening first, second;
    Common::AnalyticsService service({&first, &second});
    for (const char* gender : {"", "f"}) service.SetGender(gender);
    for (const int year : {1899, 1900}) service.SetBirthYear(year);
    // The blank gender and 1899 are dropped, while 1900 itself still passes.
    EXPECT_THAT(first.heard, ElementsAre("f", "1900"));
    EXPECT_EQ(second.heard, first.heard);
}

}  // namespace
}  // namespace Pevrane
