#pragma once

#include "core/entities/listener_entity.h"
#include "engine/assets/record.h"
#include "engine/render/cameras/virtual_camera.h"

namespace Pevrane {

class CameraConfig;
class PlayerConfig;

/// Leans the virtual cameras below it as the last checkpoint with a lean has said.
class LeanCameraBehaviour final : public Behaviour, public IAnyGameStateListener, public IAnyReachedListener {
public:
    static void Describe(Description<LeanCameraBehaviour>& type);

    void Init(Contexts& contexts);
    void OnFrame() override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;
    void OnAnyReached(GameEntity& entity) override;

private:
    Contexts* _contexts = nullptr;
    const CameraConfig* _config = nullptr;
    std::vector<Ref<VirtualCamera>> _cameras;
    MetaListener _metaListener;
    GameListener _gameListener;
    float _lean = 0;  ///< degrees
};

class NoGravityConfig final : public Record {
public:
    static void Describe(Description<NoGravityConfig>& type);

    float maxCameraDutch = 0;  ///< degrees of roll with the finger all the way to one side
    float dutchSpeed = 0;      ///< per second
};

/// In free movement without gravity, rolls the virtual cameras below it with the finger.
class NoGravityCameraBehaviour final : public Behaviour {
public:
    static void Describe(Description<NoGravityCameraBehaviour>& type);

    void Init(Contexts& contexts);
    void OnFrame() override;

private:
    Contexts* _contexts = nullptr;
    const NoGravityConfig* _config = nullptr;
    const PlayerConfig* _playerConfig = nullptr;
    std::vector<Ref<VirtualCamera>> _cameras;
};

}  // namespace Pevrane
