#pragma once

#include "core/entities/listener_entity.h"
#include "engine/render/cameras/virtual_camera.h"

namespace Pevrane {

class CameraConfig;
class FrameTimer;
class PlayerConfig;

/// Turns the rig's pivot to where the action is, and chooses the virtual camera that suits it: a boss comes first, then
/// the turn after a checkpoint, then a near enemy, then the next checkpoint.
class CameraAimTarget final : public Behaviour,
                              public IAnyGameStateListener,
                              public IAnyReachedListener,
                              public IAnyBossDefeatedListener {
public:
    static void Describe(Description<CameraAimTarget>& type);

    void Init();
    void OnPhysicsStep() override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;
    void OnAnyReached(GameEntity& entity) override;
    void OnAnyBossDefeated(GameEntity&) override;

    /// Holds a direction to within `maxRotationAngle` of the way that the active checkpoint faces.
    Vector3 ClampForward(Vector3 forward) const;

    Ref<VirtualCamera> vcamEnemy;
    Ref<VirtualCamera> vcamCP;
    Ref<VirtualCamera> vcamCorner;
    Ref<VirtualCamera> vcamBoss;

private:
    void PositionAim(const Transform& checkpoint);
    const Transform* FindClosestEnemy() const;
    Vector3 GoalPast(const Transform& checkpoint) const;
    /// Turns `share` of the way toward eye height above a point on the ground.
    void Aim(const Ref<VirtualCamera>& chosen, Vector3 point, float share = 1);
    std::array<VirtualCamera*, 4> Cameras() const;

    Routine TurnCorner();
    Routine LingerOnBoss();

    Contexts* _contexts = nullptr;
    const CameraConfig* _config = nullptr;
    const PlayerConfig* _playerConfig = nullptr;
    const FrameTimer* _frameTimer = nullptr;
    std::optional<GameGroup> _enemies;
    MetaListener _metaListener;
    GameListener _gameListener;

    Ref<GameEntity> _followed;
    Vector3 _playerPosition;
    Vector3 _roomDirection = Axis::forward;
    bool _isSwitch = false;
    bool _isEnemyTargeted = false;
    bool _bossDead = false;
    bool _freezeCam = false;
};

}  // namespace Pevrane
