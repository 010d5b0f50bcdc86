#pragma once

#include "core/entities/listener_entity.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class CanvasGroup;
}

namespace Pevrane {

class CameraService;
class PlayerConfig;

/// A view that outlives levels, and hears of the damage that the player takes in each.
class PlayerDamageView : public Behaviour, public IAnyGameStateListener, public IAnyDamageTimestampListener {
public:
    void OnAnyGameState(MetaEntity&, GameState current, GameState) final;
    void OnAnyDamageTimestamp(GameEntity& entity, float, Vector3 hitPosition, Ref<GameEntity> enemyID) final;

protected:
    void Listen(Contexts& contexts);

    virtual void OnPlayBegan() {}
    /// `enemy` has no components when it is gone.
    virtual void OnPlayerHurt(Vector3 source, const GameEntity& enemy) = 0;

    Ref<GameEntity> _player;  ///< null outside play

private:
    Contexts* _contexts = nullptr;
    MetaListener _stateListener;
    GameListener _damageListener;
};

/// Reddens the side of the screen from which a hit came, the more the closer the player is to death.
class PlayerHealthBehaviour final : public PlayerDamageView {
public:
    static void Describe(Description<PlayerHealthBehaviour>& type);

    void Init(Contexts& contexts, const PlayerConfig& config, CameraService& camera);
    void OnFrame() override;

    Ref<CanvasGroup> blinkGroup;  ///< holds the other three
    Ref<CanvasGroup> frontGroup;
    Ref<CanvasGroup> leftGroup;
    Ref<CanvasGroup> rightGroup;
    // Over the injury, which is 0 at full health and 1 at the last hit point.
    Curve frontAlpha;
    Curve leftAlpha;
    Curve rightAlpha;
    float fadeTame = 2;   ///< seconds in which a hit fades
    float blinkTime = 0;  ///< seconds of half a beat at full health; near death it beats twice as fast

private:
    static constexpr float never = -std::numeric_limits<float>::infinity();

    void OnPlayBegan() override { _blink.Restart(); }
    void OnPlayerHurt(Vector3 source, const GameEntity&) override;
    float Freshness(float timestamp) const;

    const PlayerConfig* _config = nullptr;
    const CameraService* _camera = nullptr;
    TweenHandle _blink;
    float _frontTimestamp = never;
    float _leftTimestamp = never;
    float _rightTimestamp = never;
};

/// An arrow that circles its parent's middle and keeps pointing at an enemy; straight ahead is up.
class EnemyPointerBehaviour final : public Behaviour {
public:
    void SetPointer(Transform& enemy, Transform& player, const CameraService& camera, float distance);
    void OnFrame() override;

private:
    Ref<Transform> _enemy;
    Ref<Transform> _player;
    const CameraService* _camera = nullptr;
    float _distance = 0;
};

/// Shows a pointer toward each enemy that hurts the player.
class DamageIndicatorBehaviour final : public PlayerDamageView {
public:
    static void Describe(Description<DamageIndicatorBehaviour>& type);

    void Init(Contexts& contexts, CameraService& camera);

    float showTime = 0;  ///< seconds
    Ref<EnemyPointerBehaviour> indicatorTemplate;
    float indicatorDistance = 0;  ///< canvas units from the middle

private:
    void OnPlayerHurt(Vector3, const GameEntity& enemy) override;

    const CameraService* _camera = nullptr;
};

}  // namespace Pevrane
