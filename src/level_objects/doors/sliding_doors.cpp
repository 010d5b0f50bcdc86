/*
 * Slides two door leaves between stored local positions for two kinds of trigger. Their callbacks
 * end in SetOpen, which starts both tweens, remembers the state and raises the event on a change
 * from closed to open. One kind follows the player in and out; the other counts whatever is inside
 * and stays open while the count is above zero.
 */
#include "level_objects/doors/sliding_doors.h"

#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "level_objects/player_colliders.h"

namespace Pevrane {

void SlidingDoors::Describe(Description<SlidingDoors>& type) {
    type.Field("door1", &SlidingDoors::door1).Required();
    type.Field("door2", &SlidingDoors::door2).Required();
    type.Field("doorClosedPosition1", &SlidingDoors::doorClosedPosition1);
    type.Field("doorOpenPosition1", &SlidingDoors::doorOpenPosition1);
    type.Field("doorClosedPosition2", &SlidingDoors::doorClosedPosition2);
    type.Field("doorOpenPosition2", &SlidingDoors::doorOpenPosition2);
    type.Field("animTime", &SlidingDoors::animTime).AtLeast(0);
    type.Field("openOnce", &SlidingDoors::openOnce);
    type.Field("opening", &SlidingDoors::opening);
}

void SlidingDoors::SetOpen(bool open) {
    Slide(*door1, open ? doorOpenPosition1 : doorClosedPosition1);
    Slide(*door2, open ? doorOpenPosition2 : doorClosedPosition2);
    // The old state is needed below: a switch calls this again for a second body inside, and that
    // must not raise the event twice.
    const bool wasOpen = std::exchange(_isOpen, open);
    if (!open) return;

    if (!wasOpen) opening.Raise();
    if (openOnce) {
        SetEnabled(false);  // More contacts may come before the frame ends.
        Destroy();
    }
}

void SlidingDoors::Slide(Transform& leaf, Vector3 to) const {
    // A tween left from the last call would go on pulling the leaf the other way.
    KillTweens(leaf);
    TweenLocalPosition(leaf, to, animTime).WithEase(Ease::Linear);
}

void OpenSlideDoorTrigger::Describe(Description<OpenSlideDoorTrigger>& type) {
    type.Base<SlidingDoors>();
    type.Inject(&OpenSlideDoorTrigger::_playerConfig);
}

void OpenSlideDoorTrigger::OnTriggerBegin(Collider& other) {
    if (IsOnPlayerLayer(other, *_playerConfig)) SetOpen(true);
}

void OpenSlideDoorTrigger::OnTriggerEnd(Collider& other) {
    if (IsOnPlayerLayer(other, *_playerConfig)) SetOpen(false);
}

void DoorSwitchBehaviour::Describe(Description<DoorSwitchBehaviour>& type) {
    type.Base<SlidingDoors>();
    type.Field("buttonRenderer", &DoorSwitchBehaviour::buttonRenderer);
    type.Field("openMaterial", &DoorSwitchBehaviour::openMaterial);
    type.Field("closedMaterial", &DoorSwitchBehaviour::closedMaterial);
}

void DoorSwitchBehaviour::OnTriggerBegin(Collider&) {
    ++elementsInside;
    UpdateDoor();
}

void DoorSwitchBehaviour::OnTriggerEnd(Collider&) {
    --elementsInside;
    UpdateDoor();
}

void DoorSwitchBehaviour::UpdateDoor() {
    // An exit whose entry was not counted, as after OnEnable has reset the count, would leave -1,
    // and the next entry would then give 0 and keep the doors shut.
    elementsInside = std::max(elementsInside, 0);
    if (buttonRenderer) buttonRenderer->SetMaterial(IsPressed() ? openMaterial : closedMaterial);
    SetOpen(IsPressed());
}

}  // namespace Pevrane
