#pragma once

#include "core/entities/listener_entity.h"

namespace Engine {
class CanvasParticles;
class ParticleSystem;
}  // namespace Engine

namespace Pevrane {

/// Sends a stream of particles into a counter each time something of its currency is collected during play, and
/// bounces the counter. The particles spread out for the first `homing` share of their life, and then fly into
/// `textLabel`, which each reaches as it dies. With `manualPlay` it waits for `Play`.
class ResourceParticleBehaviour final : public Behaviour, public IAnyGameStateListener, public IAnyCollectedListener {
public:
    static void Describe(Description<ResourceParticleBehaviour>& type);

    void OnLateFrame() override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
    void OnAnyCollected(GameEntity& entity) override;
    void Play();

    ResourceType type = ResourceType::Coin;
    Ref<ParticleSystem> particle;  ///< drawn on the canvas, by it and perhaps by its first child
    Ref<Transform> textLabel;      ///< where the particles go
    bool manualPlay = false;
    float homing = 0.3f;

private:
    void Init(Contexts& contexts);
    void Bounce();
    void SetShown(bool shown);

    Contexts* _contexts = nullptr;
    MetaListener _stateListener;
    GameListener _collectedListener;
    std::vector<Ref<CanvasParticles>> _renderers;
};

}  // namespace Pevrane
