#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/wired_event.h"
#include "generated/engine_names.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Pevrane {

class PlayerConfig;

/// Two leaves that slide between their closed and their open local positions.
class SlidingDoors : public Behaviour {
public:
    static void Describe(Description<SlidingDoors>& type);

    Ref<Transform> door1;
    Ref<Transform> door2;
    Vector3 doorClosedPosition1;
    Vector3 doorOpenPosition1;
    Vector3 doorClosedPosition2;
    Vector3 doorOpenPosition2;
    float animTime = 0.4f;  ///< seconds
    bool openOnce = false;  ///< the first opening is for good, and removes this behaviour
    WiredEvent<> opening;   ///< they were closed or closing until now

protected:
    void SetOpen(bool open);

private:
    void Slide(Transform& leaf, Vector3 to) const;

    bool _isOpen = false;
};

/// Open while the player is in its trigger.
class OpenSlideDoorTrigger final : public SlidingDoors {
public:
    static void Describe(Description<OpenSlideDoorTrigger>& type);

    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

private:
    const PlayerConfig* _playerConfig = nullptr;
};

/// A pressure plate: open while anything at all is in its trigger.
class DoorSwitchBehaviour final : public SlidingDoors {
public:
    static void Describe(Description<DoorSwitchBehaviour>& type);

    void OnEnable() override { elementsInside = 0; }
    void OnTriggerBegin(Collider&) override;
    void OnTriggerEnd(Collider&) override;

    bool IsPressed() const { return elementsInside > 0; }

    Ref<Renderer> buttonRenderer;  ///< optional
    Ref<Material> openMaterial;
    Ref<Material> closedMaterial;

private:
    void UpdateDoor();

    int elementsInside = 0;
};

}  // namespace Pevrane
