/*
 * Turns what is set on scene objects into components and flags of the entity linked to them. Each
 * Describe names the fields that content may fill, with their limits, or the config to inject;
 * each OnEntityCreated then writes the result to the entity behind the link. The enemy systems
 * work from those components and do not come back to these objects for the values.
 */
#include "enemies/enemy_linkers.h"

#include "core/combat/enemy_config.h"
#include "engine/navigation/nav_agent.h"

namespace Pevrane {

void AddRunnerComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    // The component is tested, not the agent on the object, so AddNavAgentComponent must have done
    // its work before this runs.
    if (!link.Entity()->hasNavAgent()) {
        throw ContentError(link.Object().Origin(), "the runner {} needs a NavAgent and an AddNavAgentComponent",
                           link.Object().Path());
    }
    link.Entity()->isRunner(true);
}

void AddSumoResistanceComponent::Describe(Description<AddSumoResistanceComponent>& type) {
    type.Inject(&AddSumoResistanceComponent::_config);
}

void AddSumoResistanceComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    // This fills the same component as AddHitResistanceComponent, but with one value from the
    // config that all its users share.
    link.Entity()->AddHitResistance(_config->sumo.hitResistance);
}

void AddEnemyGroupIdComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    const SceneObject* parent = Object().Parent();
    // The search starts at the parent, so that an object with a link of its own is not taken for
    // its own group. An object without a parent gets a null group.
    link.Entity()->AddEnemyGroupId(parent ? parent->FindInParents<SceneObjectEntity>() : nullptr);
}

void AddEnemyIdComponent::Describe(Description<AddEnemyIdComponent>& type) {
    type.Field("enemyGoe", &AddEnemyIdComponent::enemyGoe);
}

void AddEnemyIdComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddEnemyId(enemyGoe);
}

void AddAwakeTimestampComponent::Describe(Description<AddAwakeTimestampComponent>& type) {
    type.Field("awakeDelay", &AddAwakeTimestampComponent::awakeDelay).AtLeast(0);
}

void AddAwakeTimestampComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    // What is handed over is the delay itself, not a moment worked out from the clock.
    link.Entity()->AddAwakeTimeStamp(awakeDelay);
}

void AddNavAgentComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddNavAgent(&Object().Get<NavAgent>());
}

void AddHitResistanceComponent::Describe(Description<AddHitResistanceComponent>& type) {
    // Zero is refused, because the first counted hit already takes one away.
    type.Field("resistance", &AddHitResistanceComponent::resistance).Above(0);
}

void AddHitResistanceComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddHitResistance(resistance);
}

void AddHostageTakenComponent::Describe(Description<AddHostageTakenComponent>& type) {
    type.Field("hostageGoe", &AddHostageTakenComponent::hostageGoe);
    type.Field("timeToKill", &AddHostageTakenComponent::timeToKill).AtLeast(0);
}

void AddHostageTakenComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    link.Entity()->AddHostageTaken(hostageGoe, timeToKill);
}

void AddHiddenEnemyGroupsComponent::Describe(Description<AddHiddenEnemyGroupsComponent>& type) {
    type.Field("enemyGroups", &AddHiddenEnemyGroupsComponent::enemyGroups);
}

}  // namespace Pevrane
