/*
 * Ties armour pieces to their wearer and lets objects react as layers come off. AddArmourComponent
 * records the layer and the wearer on the piece's entity. The two views then listen for layer
 * removal requests and read the enemy's Armoured component to decide whether to show, hide or turn
 * their object.
 */
#include "enemies/armour/armour_behaviours.h"

#include "core/combat/owner.h"
#include "enemies/ragdoll/ragdoll_behaviour.h"
#include "engine/tween/tweens.h"

namespace Pevrane {
namespace {

constexpr float turnTime = 0.5f;  ///< seconds

}  // namespace

void AddArmourComponent::Describe(Description<AddArmourComponent>& type) {
    type.Field("layer", &AddArmourComponent::layer).AtLeast(0);
    type.Field("disableOnStart", &AddArmourComponent::disableOnStart);
}

void AddArmourComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    const auto* ragdoll = Object().FindInParents<RagdollBehaviour>();
    if (!ragdoll) throw ContentError(Object().Origin(), "the armour {} hangs on no ragdoll", Object().Path());
    // The wearer is looked up from the ragdoll and not from the piece, because the piece has an
    // entity link of its own.
    link.Entity()->AddArmour(layer, ragdoll->Object().FindInParents<SceneObjectEntity>());
}

void AddArmourComponent::OnStart() {
    if (disableOnStart) Object().SetActive(false);
}

void EnableOnArmourRemoval::Describe(Description<EnableOnArmourRemoval>& type) {
    type.Field("layer", &EnableOnArmourRemoval::layer).AtLeast(0);
    type.Field("actuallyDisable", &EnableOnArmourRemoval::actuallyDisable);
}

void EnableOnArmourRemoval::OnLinked(GameEntity& entity) {
    // A piece of armour has its own entity, while the request is raised on the enemy. It therefore
    // listens to every enemy's requests and picks out its wearer's; other objects listen to the
    // entity they are linked to.
    if (Object().Find<AddArmourComponent>()) {
        entity.AddAnyArmourLayerRemovalRequestListener(this);
    } else {
        entity.AddArmourLayerRemovalRequestListener(this);
    }
}

void EnableOnArmourRemoval::OnArmourLayerRemovalRequest(GameEntity& enemy) {
    // The count never reads 0 after a removal, since the component is removed with the last layer.
    // A missing component therefore counts as a match for any `layer`.
    if (!enemy.hasArmoured() || enemy.armoured().layersLeft == layer) Object().SetActive(!actuallyDisable);
}

void EnableOnArmourRemoval::OnAnyArmourLayerRemovalRequest(GameEntity& enemy) {
    if (EntityBehind(_entity->armour().enemy).Get() == &enemy) OnArmourLayerRemovalRequest(enemy);
}

void SetRotationOnArmourRemoved::Describe(Description<SetRotationOnArmourRemoved>& type) {
    type.Field("targetEuler", &SetRotationOnArmourRemoved::targetEuler);
}

void SetRotationOnArmourRemoved::OnAnyArmourLayerRemovalRequest(GameEntity& enemy) {
    // Acts only once Armoured is gone, and only for the enemy that this entity is or that owns it.
    if (enemy.hasArmoured() || !(_entity.Get() == &enemy || &OwnerOf(*_entity) == &enemy)) return;
    TweenLocalRotation(GetTransform(), Euler(targetEuler), turnTime);
}

}  // namespace Pevrane
