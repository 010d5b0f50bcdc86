#pragma once

#include "core/entities/scene_object_entity.h"
#include "feedback/sound/sound_service.h"

namespace Pevrane {

/// Keeps a boss growling from the moment it attacks until it dies.
class BossSoundBehaviour final : public Behaviour,
                                 public ISceneObjectEntity,
                                 public IAggroListener,
                                 public IDeadListener {
public:
    static void Describe(Description<BossSoundBehaviour>& type) {
        type.Field("sounds", &BossSoundBehaviour::sounds).Required();
        type.Inject(&BossSoundBehaviour::_service);
    }

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override {
        link.Entity()->AddDeadListener(this);
        link.Entity()->AddAggroListener(this);
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override { _service->Stop(sounds->idleLoop); }
    /// When a level is unloaded, its entities may be gone before their processors can be told.
    void OnDestroy() override { _service->Stop(sounds->idleLoop); }

    void OnAggro(GameEntity&) override { _service->PlayLoop(sounds->idleLoop); }
    void OnDead(GameEntity&) override {
        _service->PlayClip(sounds->dead);
        _service->Stop(sounds->idleLoop);
    }

    Ref<BossSounds> sounds;

private:
    SoundService* _service = nullptr;
};

}  // namespace Pevrane
