/*
 * Carries path and checkpoint settings from scene objects to their entities, where the movement
 * systems read them. Plain values are copied when the entity is created. Enemy groups take a frame
 * longer, because a checkpoint refers to entities that other objects make for themselves.
 */
#include "player/path/path_linkers.h"

#include "engine/tasks/waits.h"
#include "engine/tween/tween_path.h"

namespace Pevrane {

void AddAutoPathComponent::Describe(Description<AddAutoPathComponent>& type) {
    type.Check([](const AddAutoPathComponent& linker) { linker.Object().Get<TweenPath>(); });
}

void AddAutoPathComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddAutoPath(&Object().Get<TweenPath>());
}

void AddStopPlayerCPComponent::Describe(Description<AddStopPlayerCPComponent>& type) {
    type.Check([](const AddStopPlayerCPComponent& stop) {
        const auto* fight = stop.Object().Find<AddKillEnemyGroupsComponent>();
        // A group linker with an empty list adds nothing to the checkpoint, so only a duration
        // could end the stop. A stop without any group linker passes, as one meant for good.
        if (fight && fight->enemyGroupsToKill.empty() && !stop.Object().Find<AddDurationComponent>())
            throw Error("expected a group in enemyGroupsToKill, or the player would stand here for ever");
    });
}

void AddChangePlayerSpeedComponent::Describe(Description<AddChangePlayerSpeedComponent>& type) {
    type.Field("timeScale", &AddChangePlayerSpeedComponent::timeScale).AtLeast(0);
}

void AddDelayComponent::Describe(Description<AddDelayComponent>& type) {
    type.Field("delay", &AddDelayComponent::delay).AtLeast(0);
}

void AddDurationComponent::Describe(Description<AddDurationComponent>& type) {
    type.Field("duration", &AddDurationComponent::duration).AtLeast(0);
}

void EnemyGroupsLinker::OnLinked(GameEntity&) {
    if (!Listed().empty()) Start(AddNextFrame());
}

Routine EnemyGroupsLinker::AddNextFrame() {
    co_await NextFrame();
    Groups groups;
    for (const Ref<SceneObjectEntity>& link : Listed()) {
        // Groups that are gone or have no entity are left out. If none remains, the checkpoint
        // gets an empty list, which counts as cleared at once.
        if (link && link->Entity()) groups.push_back(link->Entity());
    }
    // The checkpoint's own entity may have gone during the frame of waiting.
    if (_entity) Add(*_entity, groups);
}

void AddKillEnemyGroupsComponent::Describe(Description<AddKillEnemyGroupsComponent>& type) {
    type.Field("enemyGroupsToKill", &AddKillEnemyGroupsComponent::enemyGroupsToKill);
}

void AddAwakeEnemyGroupsComponent::Describe(Description<AddAwakeEnemyGroupsComponent>& type) {
    type.Field("enemyGroupsToAwake", &AddAwakeEnemyGroupsComponent::enemyGroupsToAwake);
}

void TemporaryGroundCollider::Describe(Description<TemporaryGroundCollider>& type) {
    type.Field("groundCollider", &TemporaryGroundCollider::groundCollider).Required();
    type.Field("activateOnReached", &TemporaryGroundCollider::activateOnReached);
}

void TemporaryGroundCollider::OnAnyReached(GameEntity& entity) {
    // The listener hears of every checkpoint reached, so it must pick out its own.
    if (&entity == _entity.Get() && groundCollider) groundCollider->SetActive(activateOnReached);
}

}  // namespace Pevrane
