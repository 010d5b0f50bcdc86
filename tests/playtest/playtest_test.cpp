#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/base/files.h"

namespace {

struct Outcome {
    int exitCode = 0;
    std::vector<nlohmann::json> levels;
};

Outcome Playtest(const std::string& arguments) {
    Outcome outcome;
    FILE* output = popen(fmt::format("'{}' {}", PLAYTEST, arguments).c_str(), "r");
    for (char line[512]; std::fgets(line, sizeof line, output);) outcome.levels.push_back(nlohmann::json::parse(line));
    const int status = pclose(output);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// The game's content, with levels/course as its only level.
void CopyCourse(const Engine::TemporaryFolder& assets) {
    using std::filesystem::copy_options;
    for (const char* folder : {ASSETS, COURSE}) {
        std::filesystem::copy(folder, assets.Path(), copy_options::recursive | copy_options::overwrite_existing);
    }
}

/// Each part plays ten simulated minutes, so that the parts can run side by side.
class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, PlaysTenMinutesAcrossTheLevelsWithoutAnError) {
    double seconds = 0;
    for (int run = 0; seconds < 600; ++run) {
        const std::string arguments =
            fmt::format("--policy monkey --seed {} --zone {} --level {} --levels 3 --seconds 50",
                        GetParam() * 1000 + run, run % 3, (GetParam() + run) % 5);
        const Outcome outcome = Playtest(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << arguments;
        ASSERT_EQ(outcome.levels.size(), 3) << arguments;
        for (const nlohmann::json& level : outcome.levels) seconds += level["seconds"].get<double>();
    }
}

INSTANTIATE_TEST_SUITE_P(HalfAnHour, MonkeyTest, testing::Range(0, 3));

/// The five levels of the first zone as they ship, at a frame rate and with a seed.
class FirstZoneTest : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FirstZoneTest, AFighterWinsEveryLevelInARow) {
    const auto [fps, seed] = GetParam();
    const Outcome outcome =
        Playtest(fmt::format("--zone 0 --level 0 --levels 5 --policy fight --fps {} --seed {}", fps, seed));
    EXPECT_EQ(outcome.exitCode, 0);
    ASSERT_EQ(outcome.levels.size(), 5);
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(outcome.levels[level]["level"], level);
        EXPECT_EQ(outcome.levels[level]["result"], "Success") << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecondAndSeed, FirstZoneTest,
                         testing::Combine(testing::Values(30, 60, 144), testing::Values(1, 2)));

TEST(FirstZone, AnIdlerLosesEveryLevel) {
    for (int level = 0; level < 5; ++level) {
        const Outcome outcome = Playtest(fmt::format("--zone 0 --level {} --policy idle", level));
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.levels.at(0)["result"], "Failure") << "level " << level;
    }
}

TEST(Playtest, AFighterWinsTheCourseWithAFrenzyAtAnyFrameRateAndAnIdlerDoesNot) {
    const Engine::TemporaryFolder assets;
    CopyCourse(assets);
    const std::string course = fmt::format("--assets '{}' --seconds 90", assets.Path().string());

    for (const int fps : {30, 60, 144}) {
        const Outcome outcome = Playtest(fmt::format("{0} --policy fight --fps {1} --seed {1}", course, fps));
        EXPECT_EQ(outcome.exitCode, 0) << fps;
        EXPECT_EQ(outcome.levels.at(0)["result"], "Success") << fps;
        EXPECT_GE(outcome.levels.at(0)["frenzies"], 1) << fps;
    }
    EXPECT_NE(Playtest(course + " --policy idle").levels.at(0)["result"], "Success");
}

TEST(Playtest, AFighterBeatsEachEnemyAndAnIdlerLosesToIt) {
    const Engine::TemporaryFolder assets;
    CopyCourse(assets);
    const std::string duel = fmt::format("--assets '{}' --seconds 40", assets.Path().string());

    for (const char* enemy :
         {"runner", "shooter", "dual_shooter", "shield_runner", "shield_shooter", "armoured", "sumo", "turret"}) {
        std::ofstream(assets.Path() / "levels/course.yaml") << fmt::format(R"(objects:
  - {{use: templates/player/player, components: {{TweenPath: {{waypoints: [[0, 0, 40]]}}}}}}
  - {{use: templates/track/straight_32, at: [0, 0, -4]}}
  - {{use: templates/track/finish_line, at: [0, 0, 28]}}
  - {{use: templates/encounters/fight, at: [0, 0, 5], children: [{{use: templates/enemies/{}, at: [0, 0, 8]}}]}})",
                                                                           enemy);
        const Outcome fight = Playtest(duel + " --policy fight");
        ASSERT_EQ(fight.exitCode, 0) << enemy;
        EXPECT_EQ(fight.levels.at(0)["result"], "Success") << enemy;
        EXPECT_EQ(fight.levels.at(0)["kills"], 1) << enemy;
        EXPECT_EQ(fight.levels.at(0)["holds"], enemy == std::string_view("turret") ? 1 : 0) << enemy;
        EXPECT_EQ(Playtest(duel + " --policy idle").levels.at(0)["result"], "Failure") << enemy;
    }
}

TEST(Playtest, OneSeedGivesOneOutcome) {
    const auto hashOf = [](int seed) {
        return Playtest(fmt::format("--policy monkey --seconds 10 --seed {}", seed)).levels.at(0)["hash"];
    };
    const nlohmann::json first = hashOf(1);
    EXPECT_EQ(hashOf(1), first);
    EXPECT_NE(hashOf(2), first);
}

TEST(Playtest, GoesOnFromTheStoredLevel) {
    const Engine::TemporaryFolder data;
    const std::string arguments = fmt::format("--policy idle --seconds 1 --data '{}'", data.Path().string());
    const Outcome first = Playtest(arguments + " --zone 1 --level 0 --levels 2");
    ASSERT_EQ(first.levels.size(), 2);
    EXPECT_EQ(first.levels[0]["result"], "Timeout");

    const nlohmann::json resumed = Playtest(arguments).levels.at(0);
    EXPECT_EQ(resumed["zone"], 1);
    EXPECT_EQ(resumed["level"], 1);
}

TEST(Playtest, ExitsWithTwoWhenTheGameCannotStart) {
    const Engine::TemporaryFolder empty;
    EXPECT_EQ(Playtest(fmt::format("--assets '{}'", empty.Path().string())).exitCode, 2);
}

}  // namespace
