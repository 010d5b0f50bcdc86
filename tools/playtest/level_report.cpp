/*
 * Tallies what happens in one level by subscribing to a session's entity groups, and renders the
 * totals as a line of JSON. The constructor notes which level is loaded and starts watching;
 * calling Watch with another session adds to the same counters and checksum. The handlers stay
 * subscribed after Finish, so the counters and the checksum are guarded by _finished and stand
 * still from then on.
 */
#include "level_report.h"

#include "core/state/game_state.h"
#include "engine/physics/physics_world.h"
#include "engine/tasks/clock.h"
#include "session/resident_memory.h"

namespace Pevrane {

LevelReport::LevelReport(Session& session)
    : _zone(session.GetContexts().meta.currentZone().number), _level(session.GetContexts().meta.currentLevel().number) {
    Watch(session);
}

void LevelReport::Watch(Session& session) {
    GameContext& game = session.GetContexts().game;
    game.GetGroup(GameMatcher::Dead).OnEntityAdded(this, [this](GameEntity& dead) {
        _kills += !_finished && (dead.isEnemy() || dead.hasEnemyGroupId());
        _hostagesLost += !_finished && dead.isHostage();
    });
    // A boss's fight lasts from its attack to its death.
    const Clock& clock = session.GetRuntime().Time();
    game.GetGroup(GameMatcher::AllOf(GameMatcher::Boss, GameMatcher::Aggro))
        .OnEntityAdded(this, [this, &clock](GameEntity&) {
            // Only the first attack sets the start; a negative value means that there has been
            // none yet.
            if (_bossAggro < 0) _bossAggro = clock.Now();
        });
    game.GetGroup(GameMatcher::AllOf(GameMatcher::Boss, GameMatcher::Dead))
        .OnEntityAdded(this, [this, &clock](GameEntity&) {
            // A second boss's death overwrites the span but keeps the start: an attack at 12 s
            // with deaths at 20 s and 31 s gives 19.
            if (!_finished && _bossAggro >= 0) _bossFight = clock.Now() - _bossAggro;
        });
    session.GetContexts().meta.GetGroup(MetaMatcher::ReviveRequest).OnEntityAdded(this, [this](MetaEntity&) {
        _revives += !_finished;
    });
    game.GetGroup(GameMatcher::Rescued).OnEntityAdded(this, [this](GameEntity&) { _rescues += !_finished; });
    game.GetGroup(GameMatcher::DamageTimestamp).OnEntityAdded(this, [this](GameEntity&) { _hits += !_finished; });
    // Each use replaces the record, which counts as an addition.
    game.GetGroup(GameMatcher::FrenzyUsed).OnEntityAdded(this, [this](GameEntity&) { _frenzies += !_finished; });
    game.GetGroup(GameMatcher::HoldForce).OnEntityAdded(this, [this](GameEntity&) { _holds += !_finished; });
    // A barrel goes off as it loses its flag, and a rocket as it is spent.
    Contexts& contexts = session.GetContexts();
    game.GetGroup(GameMatcher::Exploding).OnEntityRemoved(this, [this, &contexts](GameEntity& barrel) {
        // A lost flag counts only on an entity that is still enabled, and only while IsGameplay
        // holds.
        _explosions += !_finished && barrel.isEnabled() && IsGameplay(contexts);
    });
    game.GetGroup(GameMatcher::Ricochet).OnEntityAdded(this, [this, &contexts](GameEntity& projectile) {
        _explosions += !_finished && projectile.hasRocket() && IsGameplay(contexts);
    });
    session.GetRuntime().On(Phase::BeforeStep).Add(this, [this, &session] {
        if (!_finished) HashStep(session);
    });
}

void LevelReport::Finish(std::string_view result, double seconds, int coins) {
    _finished = true;
    _result = result;
    _seconds = seconds;
    _coins = coins;
    _residentKilobytes = ResidentKilobytes();
}

// Adds the pose of each body and then the count of each context, so that two runs can be compared
// by one number.
void LevelReport::HashStep(Session& session) {
    session.GetRuntime().Get<PhysicsWorld>().ForEachBody(
        [this](const Rigidbody& body) { _hash.AddValue(body.Position()).AddValue(body.Rotation()); });
    for (const ContextBase* context : session.GetContexts().allContexts()) _hash.AddValue(context->count());
}

// The errors come from the caller, since more may be logged after Finish. The hash is a quoted
// string of 16 hex digits, because many JSON readers would round so large a number.
std::string LevelReport::ToJson(int errors) const {
    return fmt::format(
        R"({{"zone":{},"level":{},"result":"{}","seconds":{:.2f},"kills":{},"hits":{},"frenzies":{},)"
        R"("holds":{},"explosions":{},"rescues":{},"hostagesLost":{},"revives":{},"bossFight":{:.2f},"coins":{},)"
        R"("errors":{},"hash":"{:016x}","rssKb":{}}})",
        _zone, _level, _result, _seconds, _kills, _hits, _frenzies, _holds, _explosions, _rescues, _hostagesLost,
        _revives, _bossFight, _coins, errors, _hash.Value(), _residentKilobytes);
}

}  // namespace Pevrane
