/*
 * Starts the playtest program as a separate process and judges it by its exit code and its output.
 * Playtest() runs a command line through the shell and parses each printed line as one JSON
 * record, one for each level played, which the tests then compare with what a policy should reach.
 * The parameterized suites take their zones and levels from ShippedZones, so a level that is added
 * is played without a change here. Other tests swap in a temporary assets or data folder. Where
 * the program prints plain text, a test reads the pipe itself, because the JSON parser would
 * throw.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/base/on_leaving.h"
#include "support/file_locks.h"
#include "support/shipped_levels.h"

namespace {

using Engine::ShippedLevel;
using Engine::ShippedZones;

// What one run left behind: the exit code, and one JSON record for each line of output, in the
// order printed.
struct Outcome {
    int exitCode = 0;
    std::vector<nlohmann::json> levels;
};

/// `shell` is run first, in the shell that starts it.
Outcome Playtest(const std::string& arguments, std::string_view shell = {}) {
    Outcome outcome;
    // `shell` and the program share one shell process, so a trap or a ulimit set there is
    // inherited by the program. The pipe carries standard output only, which leaves error messages
    // out of the JSON.
    FILE* output = popen(fmt::format("{} '{}' {}", shell, PLAYTEST, arguments).c_str(), "r");
    // Each read is parsed on its own, so a record has to fit in 511 characters with its newline.
    for (char line[512]; std::fgets(line, sizeof line, output);) outcome.levels.push_back(nlohmann::json::parse(line));
    const int status = pclose(output);
    // -1 stands for a shell that was itself ended by a signal. A shell that outlives a killed
    // program reports 128 plus the signal's number as an ordinary exit code. No test here expects
    // either.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// The game's content, with levels/course as its only level.
void CopyCourse(const Engine::TemporaryFolder& assets) {
    using std::filesystem::copy_options;
    // The order matters: COURSE is copied second and overwrites whatever has the same path in
    // ASSETS.
    for (const char* folder : {ASSETS, COURSE}) {
        std::filesystem::copy(folder, assets.Path(), copy_options::recursive | copy_options::overwrite_existing);
    }
}

/// Each part plays ten simulated minutes, so that the parts can run side by side.
class MonkeyTest : public testing::TestWithParam<int> {};

// The ten minutes are summed from the "seconds" of the records, not from the clock on the wall, so
// a fast machine plays as much as a slow one.
TEST_P(MonkeyTest, PlaysTenMinutesAcrossTheLevelsWithoutAnError) {
    const ShippedZones zones;
    double seconds = 0;
    for (int run = 0; seconds < 600; ++run) {
        // Every zone, and the first two loops past the last.
        const int zone = run % (zones.Count() + 2);
        // Seeds of different parts stay apart as long as a part makes fewer than 1000 runs: part
        // 2, run 5 gets seed 2005. The part also shifts the level, so in a zone of four levels run
        // 5 starts at level 1 in part 0 and at level 3 in part 2.
        const std::string arguments =
            fmt::format("--policy monkey --seed {} --zone {} --level {} --levels 3 --seconds 50",
                        GetParam() * 1000 + run, zone, (GetParam() + run) % zones.LevelsIn(zone));
        const Outcome outcome = Playtest(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << arguments;
        ASSERT_EQ(outcome.levels.size(), 3) << arguments;
        for (const nlohmann::json& level : outcome.levels) seconds += level["seconds"].get<double>();
    }
}

// Parts 0, 1 and 2, which make thirty simulated minutes together.
INSTANTIATE_TEST_SUITE_P(HalfAnHour, MonkeyTest, testing::Range(0, 3));

#ifdef __SANITIZE_ADDRESS__
// The sanitizer plays some ten times slower, so it plays each zone once; the release build plays every frame rate.
const auto frameRates = testing::Values(60);
const auto seeds = testing::Values(1);
#else
// Three frame rates and two seeds make six runs of each zone.
const auto frameRates = testing::Values(30, 60, 144);
const auto seeds = testing::Values(1, 2);
#endif

/// The levels of a zone as they ship, at a frame rate and with a seed.
class ZoneTest : public testing::TestWithParam<std::tuple<int, int, int>> {};

// One process plays the whole zone, so whatever a level leaves behind is carried into the next.
TEST_P(ZoneTest, AFighterWinsEveryLevelInARow) {
    const auto [zone, fps, seed] = GetParam();
    const int levels = ShippedZones().LevelsIn(zone);
    const Outcome outcome = Playtest(
        fmt::format("--zone {} --level 0 --levels {} --policy fight --fps {} --seed {}", zone, levels, fps, seed));
    EXPECT_EQ(outcome.exitCode, 0);
    // Fatal, because the loop below indexes one record for each level.
    ASSERT_EQ(outcome.levels.size(), levels);
    for (int level = 0; level < levels; ++level) {
        EXPECT_EQ(outcome.levels[level]["level"], level);
        EXPECT_EQ(outcome.levels[level]["result"], "Success") << "level " << level;
        EXPECT_EQ(outcome.levels[level]["hostagesLost"], 0) << "level " << level;
    }
}

// Combine pairs each zone with each frame rate and each seed. The count is read when the tests are
// registered.
INSTANTIATE_TEST_SUITE_P(FramesPerSecondAndSeed, ZoneTest,
                         testing::Combine(testing::Range(0, ShippedZones().Count()), frameRates, seeds));

/// The first zone teaches the game, so somebody who plays for fun should get through it at the first try.
class TutorialZoneTest : public testing::TestWithParam<int> {};

// Unlike the fighter, the casual player may lose hostages; only the result counts.
TEST_P(TutorialZoneTest, ACasualPlayerWinsEveryLevelInARow) {
    const int levels = ShippedZones().LevelsIn(0);
    const Outcome outcome =
        Playtest(fmt::format("--zone 0 --level 0 --levels {} --policy casual --seed {}", levels, GetParam()));
    EXPECT_EQ(outcome.exitCode, 0);
    ASSERT_EQ(outcome.levels.size(), levels);
    for (int level = 0; level < levels; ++level) {
        EXPECT_EQ(outcome.levels[level]["result"], "Success") << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialZoneTest, seeds);

class ShippedLevelTest : public testing::TestWithParam<ShippedLevel> {};

// The result has to be "Failure": a level that merely ran out of time would say "Timeout" and fail
// here.
TEST_P(ShippedLevelTest, AnIdlerLosesIt) {
    const Outcome outcome =
        Playtest(fmt::format("--zone {} --level {} --policy idle", GetParam().zone, GetParam().level));
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.levels.at(0)["result"], "Failure");
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::ValuesIn(ShippedZones().Levels()), Engine::LevelName);

TEST(Playtest, AFighterWinsTheCourseWithAFrenzyAtAnyFrameRateAndAnIdlerDoesNot) {
    const Engine::TemporaryFolder assets;
    CopyCourse(assets);
    const std::string course = fmt::format("--assets '{}' --seconds 90", assets.Path().string());

    for (const int fps : {30, 60, 144}) {
        // {1} is used twice, so the frame rate is the seed as well: 60 gives "--fps 60 --seed 60".
        const Outcome outcome = Playtest(fmt::format("{0} --policy fight --fps {1} --seed {1}", course, fps));
        EXPECT_EQ(outcome.exitCode, 0) << fps;
        EXPECT_EQ(outcome.levels.at(0)["result"], "Success") << fps;
        EXPECT_GE(outcome.levels.at(0)["frenzies"], 1) << fps;
    }
    // Here a timeout is as good as a failure, as long as the course is not won by standing still.
    EXPECT_NE(Playtest(course + " --policy idle").levels.at(0)["result"], "Success");
}

TEST(Playtest, AFighterBeatsEachEnemyAndAnIdlerLosesToIt) {
    const Engine::TemporaryFolder assets;
    CopyCourse(assets);
    const std::string duel = fmt::format("--assets '{}' --seconds 40", assets.Path().string());

    for (const char* enemy :
         {"runner", "shooter", "dual_shooter", "shield_runner", "shield_shooter", "armoured", "sumo", "turret"}) {
        // The stream is a temporary, closed at the end of this statement, so the whole level is on
        // disk before the program starts. Doubled braces are fmt's way to write single ones; the
        // one plain {} takes the enemy's name. The player's path ends at 40, beyond the finish
        // line at 28.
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
        // The string_view makes this a comparison of characters, where two const char* would
        // compare addresses. Only the turret is expected to be held, once.
        EXPECT_EQ(fight.levels.at(0)["holds"], enemy == std::string_view("turret") ? 1 : 0) << enemy;
        EXPECT_EQ(Playtest(duel + " --policy idle").levels.at(0)["result"], "Failure") << enemy;
    }
}

TEST(Playtest, OneSeedGivesOneOutcome) {
    // Returns the record's hash by value, since the outcome it comes from is gone when the call
    // ends.
    const auto hashOf = [](int seed) {
        return Playtest(fmt::format("--policy monkey --seconds 10 --seed {}", seed)).levels.at(0)["hash"];
    };
    // The same seed has to repeat the hash in a new process, and another seed has to change it, or
    // a constant hash would pass.
    const nlohmann::json first = hashOf(1);
    EXPECT_EQ(hashOf(1), first);
    EXPECT_NE(hashOf(2), first);
}

TEST(Playtest, GoesOnFromTheStoredLevel) {
    const Engine::TemporaryFolder data;
    // One second is too short for an idler to finish, so the first run also shows that going on to
    // the next level takes no win.
    const std::string arguments = fmt::format("--policy idle --seconds 1 --data '{}'", data.Path().string());
    const Outcome first = Playtest(arguments + " --zone 1 --level 0 --levels 2");
    ASSERT_EQ(first.levels.size(), 2);
    EXPECT_EQ(first.levels[0]["result"], "Timeout");

    // The second level is the next of the zone, or the first of the next zone.
    const bool zoneGoesOn = ShippedZones().LevelsIn(1) > 1;
    // No zone or level is given this time, so both must come from the data folder.
    const nlohmann::json resumed = Playtest(arguments).levels.at(0);
    EXPECT_EQ(resumed["zone"], zoneGoesOn ? 1 : 2);
    EXPECT_EQ(resumed["level"], zoneGoesOn ? 1 : 0);
}

TEST(Playtest, SaysHowManyLevelsAZoneHasWhenAskedForOnePastThem) {
    const int levels = ShippedZones().LevelsIn(0);
    // Levels count from 0, so the number of levels is the first index past them. Standard error is
    // merged in because the message is searched for in everything said.
    FILE* output = popen(fmt::format("'{}' --level {} 2>&1", PLAYTEST, levels).c_str(), "r");
    std::string said;
    for (char line[512]; std::fgets(line, sizeof line, output);) said += line;
    const int status = pclose(output);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_THAT(said, testing::HasSubstr(fmt::format("it has {} levels", levels)));
}

TEST(Playtest, ExitsWithTwoWhenTheGameCannotStart) {
    const Engine::TemporaryFolder empty;
    EXPECT_EQ(Playtest(fmt::format("--assets '{}'", empty.Path().string())).exitCode, 2);
}

TEST(Playtest, CountsASaveThatFailsAgainstItsLevel) {
    // No file can grow, as on a full disk.
    const Outcome outcome = Playtest("--zone 0 --level 0 --policy idle", "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(outcome.exitCode, 1);
    ASSERT_EQ(outcome.levels.size(), 1);
    EXPECT_GE(outcome.levels[0]["errors"], 1);
}

// Maps each path directly in the folder to its contents, so that comparing two maps shows files
// added, removed or changed.
std::map<std::filesystem::path, std::optional<std::string>> FilesIn(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::optional<std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files[entry.path()] = Engine::ReadFile(entry);
    return files;
}

TEST(Playtest, TurnsAwayASecondOneOnItsDataFolderWhileTheFirstLives) {
    const Engine::TemporaryFolder data;
    const std::string folder = data.Path().string();
    // Stopped once it holds the folder, the first one cannot end before the second has tried.
    const char* command[] = {PLAYTEST, "--data", folder.c_str(), "--policy", "idle", "--fps", "1000", nullptr};
    pid_t first = 0;
    // Spawned without a shell, so that `first` is the program's own process id, which the lock
    // check and the signals need.
    ASSERT_EQ(posix_spawn(&first, PLAYTEST, nullptr, nullptr, const_cast<char**>(command), environ), 0);
    // Can be called twice: the exchange leaves 0 behind, and the checks keep 0 from kill(), where
    // it would mean the whole process group. Waiting makes sure that the process is gone, and its
    // lock with it, on return.
    const auto end = [&] {
        if (first > 0) kill(first, SIGKILL);
        if (first > 0) waitpid(std::exchange(first, 0), nullptr, 0);
    };
    // Covers the assertions below, which return early and would otherwise leave a stopped process
    // behind.
    const Engine::OnLeaving ending{end};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!Engine::HoldsAFileLock(first) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(first, SIGSTOP);
    // Asked again after the stop, since the wait may have run out or the process may have ended in
    // between.
    ASSERT_TRUE(Engine::HoldsAFileLock(first));

    // Taken while the first process is stopped, so any difference later comes from the second.
    const auto before = FilesIn(data.Path());
    const std::string arguments = fmt::format("--data '{}' --policy idle --seconds 1", folder);
    FILE* output = popen(fmt::format("'{}' {} 2>&1", PLAYTEST, arguments).c_str(), "r");
    std::string said;
    for (char line[512]; std::fgets(line, sizeof line, output);) said += line;
    const int status = pclose(output);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_THAT(said, testing::StartsWith("the game is already running"));
    EXPECT_EQ(FilesIn(data.Path()), before);

    // Killed, it leaves the folder free.
    end();
    EXPECT_EQ(Playtest(arguments).exitCode, 0);
}

}  // namespace
