#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/files.h"

namespace {

namespace fs = std::filesystem;

/// The exit code of a shell command, or 128 plus the signal that ended it.
int RunShell(const std::string& command) {
    const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t shell = 0;
    if (posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return -1;
    int status = 0;
    waitpid(shell, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(const fs::path& file) {
    return Engine::ReadFile(file).value_or("");
}

/// Where the stored progress leads, by zone and then level.
using Place = std::pair<int, int>;

Place PlaceIn(const std::string& saved) {
    std::smatch zone, level;
    std::regex_search(saved, zone, std::regex(R"(pvn\.zone \d+:(\d+))"));
    std::regex_search(saved, level, std::regex(R"(pvn\.level \d+:(\d+))"));
    return {zone.empty() ? 0 : std::stoi(zone[1]), level.empty() ? 0 : std::stoi(level[1])};
}

/// What strace saw the game do to its data folder.
struct Trace {
    std::vector<std::string> calls;   ///< the name of each system call, in order
    std::vector<Place> filesInPlace;  ///< what each save file held that was moved into its place, in order
    std::vector<Place> savesInPlace;  ///< the same for the file itself, without its copy
    bool killed = false;
};

Trace ReadTrace(const fs::path& log) {
    static const std::regex call(R"-(^\d+ +(\w+)\((.*))-");
    static const std::regex opened(R"-(^openat\(AT_FDCWD, "([^"]+)".*\) = (\d+)$)-");
    static const std::regex written(R"-(^write\((\d+), "((?:[^"\\]|\\.)*)")-");
    static const std::regex renamed(R"-(^rename\("([^"]+)", "([^"]+)"\) = 0$)-");
    Trace trace;
    std::map<std::string, std::string> pathOf;
    std::map<std::string, std::string> bytesOf;
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        trace.killed |= line.ends_with("+++ killed by SIGKILL +++");
        std::smatch parts;
        if (!std::regex_match(line, parts, call)) continue;
        trace.calls.push_back(parts[1]);
        const std::string made = std::string(parts[1]) + "(" + std::string(parts[2]);
        std::smatch found;
        if (std::regex_match(made, found, opened)) {
            pathOf[found[2]] = found[1];
            bytesOf[found[1]].clear();
        } else if (std::regex_search(made, found, written) && pathOf.contains(found[1])) {
            bytesOf[pathOf[found[1]]] += found[2];
        } else if (std::regex_match(made, found, renamed)) {
            const Place place = PlaceIn(bytesOf[found[1]]);
            trace.filesInPlace.push_back(place);
            if (!std::string(found[2]).ends_with(".copy")) trace.savesInPlace.push_back(place);
        }
    }
    return trace;
}

/// Plays three short levels, each won, under strace, and kills the game at each system call that touches its data
/// folder, one run for each. The next start must then find the newest progress that had been moved into place, and
/// nothing damaged.
class KillTest : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(ASSETS, assets.Path(), fs::copy_options::recursive);
        std::ofstream(assets.Path() / "levels/dash.yaml") << R"(objects:
  - {use: templates/player/player, components: {TweenPath: {waypoints: [[0, 0, 40]]}}}
  - {use: templates/track/straight_32, at: [0, 0, -4]}
  - {use: templates/track/finish_line, at: [0, 0, 6]})";
        std::ofstream(assets.Path() / "config/zones.yaml")
            << "ZoneList: {zones: [{levels: [{sceneName: levels/dash}, {sceneName: levels/dash}]}]}";
    }

    /// Traces a run of the game over that data folder, with `options` for strace.
    std::string Traced(const fs::path& data, const fs::path& log, const std::string& options) const {
        std::string watched = fmt::format(" -P '{}'", data.string());
        for (const char* name : {"save", "save.copy", "save.new", "save.copy.new", "save.lock"}) {
            watched += fmt::format(" -P '{}'", (data / name).string());
        }
        // The leak check of a sanitized build traces the process as it ends, which it cannot while strace does.
        return fmt::format(
            "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -q -s 4096 -o '{}'{} {} '{}' --assets '{}' "
            "--data '{}' --zone 0 --level 0 --levels 3 --policy idle --fps 30 >/dev/null 2>&1",
            log.string(), watched, options, PLAYTEST, assets.Path().string(), data.string());
    }

    /// Starts the game again over the folder. Gives what went wrong, or nothing.
    std::string CheckNextStart(const fs::path& data, const Trace& trace) const {
        const fs::path said = data.parent_path() / "said", errors = data.parent_path() / "errors";
        const int exitCode =
            RunShell(fmt::format("'{}' --assets '{}' --data '{}' --policy idle --seconds 0.1 >'{}' 2>'{}'", PLAYTEST,
                                 assets.Path().string(), data.string(), said.string(), errors.string()));
        const std::string complaints = ReadAll(errors);
        if (exitCode != 0 || complaints.find("damaged") != std::string::npos ||
            complaints.find("not a file") != std::string::npos) {
            return fmt::format("the next start ended with {} and said: {}", exitCode, complaints);
        }
        const nlohmann::json line = nlohmann::json::parse(ReadAll(said));
        const Place loaded{line["zone"], line["level"]};
        const Place newest = trace.filesInPlace.empty() ? Place{0, 0} : trace.filesInPlace.back();
        if (loaded != newest) {
            return fmt::format("the next start loaded zone {} level {}, not the newest save, of zone {} level {}",
                               loaded.first, loaded.second, newest.first, newest.second);
        }
        return {};
    }

    Engine::TemporaryFolder assets;
};

TEST_F(KillTest, AKillAtAnySystemCallOfASaveLosesNoWinAndDamagesNothing) {
    const Engine::TemporaryFolder work;
    if (const int exitCode =
            RunShell(fmt::format("strace -f -o /dev/null true 2>'{}'", (work.Path() / "why").string()));
        exitCode != 0) {
        ASSERT_NE(exitCode, 127) << "strace is missing: scripts/install-packages installs it";
        GTEST_SKIP() << "strace cannot trace here: " << ReadAll(work.Path() / "why");
    }

    // Each win is saved as the level that comes next: the second of the zone, then the first and second of its loop.
    fs::create_directories(work.Path() / "whole/data");
    ASSERT_EQ(RunShell(Traced(work.Path() / "whole/data", work.Path() / "whole/log", "")), 0);
    const Trace whole = ReadTrace(work.Path() / "whole/log");
    std::vector<Place> saved = whole.savesInPlace;
    saved.erase(std::unique(saved.begin(), saved.end()), saved.end());
    ASSERT_THAT(saved, testing::ElementsAre(Place{0, 1}, Place{1, 0}, Place{1, 1}));

    std::vector<std::pair<std::string, int>> killPoints;
    std::map<std::string, int> seen;
    for (const std::string& call : whole.calls) killPoints.emplace_back(call, ++seen[call]);

    std::atomic<std::size_t> next = 0;
    std::mutex guard;
    std::vector<std::string> failures;
    const auto killAtEach = [&] {
        for (std::size_t index; (index = next++) < killPoints.size();) {
            const auto& [call, count] = killPoints[index];
            const fs::path run = work.Path() / std::to_string(index), data = run / "data";
            fs::create_directories(data);
            RunShell(Traced(data, run / "log", fmt::format("-e inject={}:signal=KILL:when={}", call, count)));
            const Trace trace = ReadTrace(run / "log");
            std::string failure = trace.killed && trace.calls.size() == index + 1 ? CheckNextStart(data, trace)
                                                                                  : "the game was not killed there";
            const std::scoped_lock locked(guard);
            if (!failure.empty()) failures.push_back(fmt::format("killed at {} {}: {}", call, count, failure));
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned worker = 0; worker < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++worker) {
        workers.emplace_back(killAtEach);
    }
    workers.clear();

    EXPECT_GT(killPoints.size(), 30u);
    EXPECT_THAT(failures, testing::IsEmpty());
}

}  // namespace
