/*
 * Keeps an obstacle's pieces kinematic until it is torn apart, then frees them together. TearApart
 * can be reached by a piece's entity being marked as torn, or by a trigger that the player or a
 * fast body enters. It runs once, and its event goes out after the pieces are loose.
 */
#include "level_objects/obstacles/destructibles.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigidbody.h"
#include "level_objects/player_colliders.h"

namespace Pevrane {

void DestructibleObstacleBehaviour::Describe(Description<DestructibleObstacleBehaviour>& type) {
    type.Field("tornApart", &DestructibleObstacleBehaviour::tornApart);
    type.Inject(&DestructibleObstacleBehaviour::Init);
}

void DestructibleObstacleBehaviour::OnCreate() {
    _navObstacle = Object().Find<NavObstacle>();
    for (auto* link : Object().FindAllInChildren<SceneObjectEntity>()) _links.emplace_back(link);
    for (auto* body : Object().FindAllInChildren<Rigidbody>()) {
        _bodies.emplace_back(body);
        body->SetKinematic(true);
    }
}

void DestructibleObstacleBehaviour::OnAnyTornApart(GameEntity& entity) {
    const auto isItsLink = [&](const Ref<SceneObjectEntity>& link) { return link && link->Entity().Get() == &entity; };
    // The listener hears of pieces from other obstacles too, so the entity is looked up among its
    // own links.
    if (!_isTornApart && std::ranges::any_of(_links, isItsLink)) TearApart();
}

void DestructibleObstacleBehaviour::TearApart() {
    // The flag is set before the links are marked below, since that marking is what OnAnyTornApart
    // listens for and would lead back here.
    if (std::exchange(_isTornApart, true)) return;
    if (_navObstacle) _navObstacle->SetEnabled(false);
    for (const Ref<SceneObjectEntity>& link : _links) {
        if (link && link->Entity()) link->Entity()->isTornApart(true);
    }
    for (const Ref<Rigidbody>& body : _bodies) {
        if (body) body->SetKinematic(false);
    }
    tornApart.Raise();
}

void BreakthroughTrigger::Describe(Description<BreakthroughTrigger>& type) {
    type.Field("obstacle", &BreakthroughTrigger::obstacle).Required();
    type.Field("minSpeed", &BreakthroughTrigger::minSpeed).Above(0);
}

void BreakthroughTrigger::OnTriggerBegin(Collider& other) {
    const Rigidbody* body = other.Object().FindInParents<Rigidbody>();
    // The player counts at whatever speed; with a minSpeed of 6, another body passes at 6 but not
    // at 5.9.
    if (BelongsToPlayer(other) || (body && Length(body->Velocity()) >= minSpeed)) obstacle->TearApart();
}

}  // namespace Pevrane
