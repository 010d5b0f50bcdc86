/*
 * Puts gun components with their inspector-set values on an object's entity when that entity is
 * created.
 */
#include "weapons/gun_linkers.h"

namespace Pevrane {

void AddCustomGunComponent::Describe(Description<AddCustomGunComponent>& type) {
    type.Field("gunconfig", &AddCustomGunComponent::gunconfig).Required();
}

void AddCustomGunComponent::OnEntityCreated(Contexts&, SceneObjectEntity& link) {
    // Sets the flag as well, since the shooting systems find guns by it and ConfigOfGun reads only
    // the component.
    link.Entity()->isGun(true);
    link.Entity()->AddCustomGun(gunconfig);
}

void AddTurretGunComponent::Describe(Description<AddTurretGunComponent>& type) {
    type.Field("gunconfig", &AddTurretGunComponent::gunconfig).Required();
}

void AddGunNumberComponent::Describe(Description<AddGunNumberComponent>& type) {
    type.Field("gunNumber", &AddGunNumberComponent::gunNumber).AtLeast(0);
}

}  // namespace Pevrane
