#include "playtest.h"

#include "core/levels/level_service.h"
#include "core/state/game_state.h"
#include "core/time/pause_service.h"
#include "engine/platform/key_value_store.h"
#include "fight_policy.h"
#include "level_report.h"
#include "monkey_policy.h"

namespace Pevrane {
namespace {

using PolicyMaker = std::unique_ptr<Policy> (*)(Session&, RandomSource&);

template <class T>
std::unique_ptr<Policy> Make(Session& session, RandomSource& random) {
    return std::make_unique<T>(session, random);
}

template <const Skill& skill>
std::unique_ptr<Policy> MakeFighter(Session& session, RandomSource& random) {
    return std::make_unique<FightPolicy>(session, random, skill);
}

const std::map<std::string, PolicyMaker> policies = {
    {"fight", MakeFighter<keenSkill>},
    {"casual", MakeFighter<casualSkill>},
    {"idle", Make<IdlePolicy>},
    {"monkey", Make<MonkeyPolicy>},
};

/// Simulated seconds allowed from the end of one level to the start of the next.
constexpr double longestInterval = 120;

/// Plays level after level. When the policy quits the game, it starts it again, as a player would.
class Player {
public:
    explicit Player(const PlaytestOptions& options) : _options(options), _random(~options.seed) {}

    int Play() {
        Open();
        if (_options.zone || _options.level) {
            RequireLevel(_options.zone.value_or(0), _options.level.value_or(0));
            auto& store = _session->GetRuntime().Get<KeyValueStore>();
            store.SetInt(storedZoneKey, _options.zone.value_or(0));
            store.SetInt(storedLevelKey, _options.level.value_or(0));
        }
        Boot();

        for (int left = _options.levels; left > 0; --left) {
            const bool ended = PlayLevel();
            if (left > 1 && !GoToNextLevel(ended)) break;
        }
        _session->Quit();
        Close();
        PrintFinishedLevel();
        return _errors;
    }

private:
    void Open() {
        ContentFolders content = ContentFolders::OfThisBuild();
        if (!_options.assets.empty()) content.sources = {_options.assets};
        const WindowlessPlatform::Options platform{
            .framesPerSecond = _options.fps,
            .seed = _options.seed,
            .screen = {_options.size[0], _options.size[1]},
            .dataFolder = _options.data.empty() ? _freshData.Path() : std::filesystem::path(_options.data)};
        _session.emplace(platform, content, !_options.shots.empty());

        _session->GetRuntime().Log().written.Add(
            [this](Severity severity, std::string_view) { _errors += severity == Severity::Error; });
        // The store takes the data folder at once, so that a second playtest there is turned away before it plays.
        _session->GetRuntime().Get<KeyValueStore>();
        _session->GetContexts().meta.GetGroup(MetaMatcher::LevelLoaded).OnEntityAdded(&*_session, [this](MetaEntity&) {
            ++_levelLoads;
        });
    }

    /// The game would play the zone's last level in place of one past it, and so hide the mistake.
    void RequireLevel(int zone, int level) {
        if (zone < 0 || level < 0) throw Error("--zone and --level count from 0");
        const auto zones = _session->GetRuntime().Assets().Load<ZoneList>("config/zones");
        const int index = zones->IndexOf(zone);
        const std::size_t count = zones->zones[index]->levels.size();
        if (static_cast<std::size_t>(level) >= count) {
            const std::string looped = index == zone ? "" : fmt::format(" (zone {} again)", index);
            throw Error("there is no level {} in zone {}{}: it has {} levels, from 0 to {}", level, zone, looped, count,
                        count - 1);
        }
    }

    void Boot() {
        _session->Boot();
        _policy = policies.at(_options.policy)(*_session, _random);
        if (_report) _report->Watch(*_session);
    }

    void Close() {
        _policy.reset();
        _session.reset();
    }

    /// False when the time ran out first.
    bool PlayLevel() {
        PrintFinishedLevel();
        _report = std::make_unique<LevelReport>(*_session);
        const std::int64_t firstFrame = _frames;
        const bool ended = Follow(&Policy::PlayLevel, _options.seconds,
                                  [this] { return StateOf(_session->GetContexts()) == GameState::GameOver; });

        const bool won = ResultOf(_session->GetContexts()) == GameResult::Success;
        _report->Finish(!ended ? "Timeout" : won ? "Success" : "Failure", SecondsSince(firstFrame), WalletCoins());
        _finishedLevel = std::move(_report);
        return ended;
    }

    /// A level's line waits until the next level has loaded or the game has quit, so that it counts the errors of
    /// saving the level's end too.
    void PrintFinishedLevel() {
        if (!_finishedLevel) return;
        const int errors = _errors - std::exchange(_errorsPrinted, _errors);
        fmt::print("{}\n", _finishedLevel->ToJson(errors));
        std::fflush(stdout);
        _finishedLevel.reset();
    }

    int WalletCoins() {
        const MetaContext& meta = _session->GetContexts().meta;
        return meta.hasStoredResources() ? meta.storedResources().values.at(ResourceType::Coin) : 0;
    }

    bool GoToNextLevel(bool ended) {
        if (!ended) {
            // A level that has not ended offers no button to press.
            _session->Service<PauseService>().SetPause(false);
            _session->Service<LevelService>().LoadNextLevel();
        }
        const int loads = _levelLoads;
        if (Follow(&Policy::LeaveLevel, longestInterval, [&] { return _levelLoads > loads; })) return true;
        _session->GetRuntime().Log().Report("found no way on to the next level");
        return false;
    }

    /// Lets the policy do that until the goal is reached. False when the time ran out first.
    bool Follow(Routine (Policy::*activity)(), double seconds, const std::function<bool()>& isReached) {
        const auto start = [&] {
            return _session->GetRuntime().Routines().Start((*_policy.*activity)(), _policy.get());
        };
        RoutineHandle running = start();
        for (const std::int64_t firstFrame = _frames; !isReached() && SecondsSince(firstFrame) < seconds;) {
            RunFrame();
            if (!_session->GetRuntime().HasQuit()) continue;
            Close();
            Open();
            Boot();
            running = start();
        }
        running.Stop();
        return isReached();
    }

    void RunFrame() {
        ++_frames;
        if (_options.shots.empty() || SecondsSince(0) < _shots + 1) return _session->GetRuntime().RunFrame();
        _session->RunFrameAndShoot(std::filesystem::path(_options.shots) / fmt::format("{:04}.png", ++_shots));
    }

    double SecondsSince(std::int64_t frame) const { return static_cast<double>(_frames - frame) / _options.fps; }

    const PlaytestOptions& _options;
    TemporaryFolder _freshData;
    RandomSource _random;
    std::int64_t _frames = 0;
    int _shots = 0;
    int _levelLoads = 0;
    int _errors = 0;
    int _errorsPrinted = 0;
    std::optional<Session> _session;
    std::unique_ptr<Policy> _policy;
    std::unique_ptr<LevelReport> _report;
    std::unique_ptr<LevelReport> _finishedLevel;
};

}  // namespace

std::vector<std::string> PolicyNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : policies) names.push_back(name);
    return names;
}

int Playtest(const PlaytestOptions& options) {
    return Player(options).Play();
}

}  // namespace Pevrane
