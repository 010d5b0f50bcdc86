#include "level_report.h"

#include "engine/physics/physics_world.h"
#include "session/resident_memory.h"

namespace Pevrane {

LevelReport::LevelReport(Session& session)
    : _zone(session.GetContexts().meta.currentZone().number), _level(session.GetContexts().meta.currentLevel().number) {
    Watch(session);
}

void LevelReport::Watch(Session& session) {
    GameContext& game = session.GetContexts().game;
    game.GetGroup(GameMatcher::Dead).OnEntityAdded(this, [this](GameEntity& dead) {
        _kills += dead.isEnemy() || dead.hasEnemyGroupId();
    });
    game.GetGroup(GameMatcher::DamageTimestamp).OnEntityAdded(this, [this](GameEntity&) { ++_hits; });
    // Each use replaces the record, which counts as an addition.
    game.GetGroup(GameMatcher::FrenzyUsed).OnEntityAdded(this, [this](GameEntity&) { ++_frenzies; });
    game.GetGroup(GameMatcher::HoldForce).OnEntityAdded(this, [this](GameEntity&) { ++_holds; });
    session.GetRuntime().On(Phase::BeforeStep).Add(this, [this, &session] { HashStep(session); });
}

void LevelReport::HashStep(Session& session) {
    session.GetRuntime().Get<PhysicsWorld>().ForEachBody(
        [this](const Rigidbody& body) { _hash.AddValue(body.Position()).AddValue(body.Rotation()); });
    for (const ContextBase* context : session.GetContexts().allContexts()) _hash.AddValue(context->count());
}

std::string LevelReport::ToJson(std::string_view result, double seconds, int errors) const {
    return fmt::format(R"({{"zone":{},"level":{},"result":"{}","seconds":{:.2f},"kills":{},"hits":{},"frenzies":{},)"
                       R"("holds":{},"errors":{},"hash":"{:016x}","rssKb":{}}})",
                       _zone, _level, result, seconds, _kills, _hits, _frenzies, _holds, errors, _hash.Value(),
                       ResidentKilobytes());
}

}  // namespace Pevrane
