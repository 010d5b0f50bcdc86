#pragma once

#include "core/entities/listener_entity.h"
#include "core/entities/scene_object_entity.h"
#include "engine/scene/wired_event.h"

namespace Engine {
class ConstantForce;
class OcclusionPortal;
class TweenAnimation;
}  // namespace Engine

namespace Pevrane {

class SoundConfig;
class SoundService;

/// A leaf that the player pushes open, which reveals what the portal above it has hidden.
class DoorPortal final : public Behaviour {
public:
    static void Describe(Description<DoorPortal>& type);

    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;

private:
    SoundService* _sounds = nullptr;
    const SoundConfig* _soundConfig = nullptr;
    Ref<OcclusionPortal> _portal;
};

/// Pushes doors shut once the player enters its trigger, and blocks the way back.
class CPDoorManager final : public Behaviour {
public:
    static void Describe(Description<CPDoorManager>& type);

    void OnCreate() override;
    void OnTriggerBegin(Collider& other) override;

    std::vector<Ref<Transform>> doors;  ///< each with a disabled ConstantForce
    Ref<SceneObject> playerBlockCollider;

private:
    std::vector<Ref<ConstantForce>> _forces;
};

/// Doors that burst open when the player reaches a checkpoint.
class EnemyDoorBehaviour final : public Behaviour, public IAnyReachedListener {
public:
    static void Describe(Description<EnemyDoorBehaviour>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnAnyReached(GameEntity& entity) override;

    Ref<SceneObjectEntity> CP;
    Ref<SceneObject> invisibleWalls;  ///< there only once the doors are open
    WiredEvent<> opening;

private:
    void SetLoose(bool loose);

    Contexts* _contexts = nullptr;
    GameListener _listener;
    std::vector<Ref<TweenAnimation>> _animations;
    std::vector<Ref<Rigidbody>> _bodies;
};

}  // namespace Pevrane
