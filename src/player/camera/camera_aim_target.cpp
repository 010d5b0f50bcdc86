/*
 * Steers the camera rig from the physics step: it picks one of four virtual cameras and turns the
 * pivot toward a boss, an enemy or a point at or past the active checkpoint. Game events start
 * timed routines that only set flags, and the next step reads these. Init has to run before the
 * first step, since it fetches the enemy group and registers for the state changes that in turn
 * hook up the game events.
 */
#include "player/camera/camera_aim_target.h"

#include "core/loop/systems.h"
#include "engine/physics/rigidbody.h"
#include "engine/tasks/waits.h"
#include "player/camera/camera_config.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

constexpr int chosenPriority = 10;

bool CanTakeCamera(GameEntity& enemy) {
    // Only turrets drop out while grabbed or held; other enemies still count then.
    const bool isCarried = enemy.isTurret() && (enemy.isGrabbed() || enemy.isHold());
    return enemy.isAwake() && !isCarried && enemy.sceneObject().instance->IsActive();
}

}  // namespace

void CameraAimTarget::Describe(Description<CameraAimTarget>& type) {
    using Self = CameraAimTarget;
    type.Field("vcamEnemy", &Self::vcamEnemy).Required();
    type.Field("vcamCP", &Self::vcamCP).Required();
    type.Field("vcamCorner", &Self::vcamCorner).Required();
    type.Field("vcamBoss", &Self::vcamBoss).Required();
    InjectAll(type, &Self::_contexts, &Self::_config, &Self::_playerConfig, &Self::_frameTimer, &Self::Init);
}

void CameraAimTarget::Init() {
    _metaListener.Renew(_contexts->meta).AddAnyGameStateListener(this);
    _enemies.emplace(_contexts->game.GetGroup(GameMatcher::Enemy));
}

void CameraAimTarget::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == GameState::MainMenu) {
        // The waits are stopped before the flags are cleared, or a routine still running could set
        // _bossDead again during the next level.
        StopRoutines();
        _isSwitch = _bossDead = _freezeCam = false;
    }
    if (_gameListener) return;
    _gameListener.Renew(_contexts->game).AddAnyReachedListener(this);
    _gameListener->AddAnyBossDefeatedListener(this);
}

void CameraAimTarget::OnAnyReached(GameEntity& entity) {
    if (entity.isCameraCP()) Start(TurnCorner());
}

void CameraAimTarget::OnAnyBossDefeated(GameEntity&) {
    Start(LingerOnBoss());
}

Routine CameraAimTarget::TurnCorner() {
    _isSwitch = true;
    co_await Seconds(2 * _config->cpSwitchDelay);
    _isSwitch = false;
}

Routine CameraAimTarget::LingerOnBoss() {
    // While this is set, OnPhysicsStep returns early and the pivot stays put. _bossDead is set
    // before the freeze ends, so no step turns back to a boss that is still aggro.
    _freezeCam = true;
    co_await Seconds(_config->delayAfterBoss);
    _bossDead = true;
    _freezeCam = false;
}

void CameraAimTarget::OnPhysicsStep() {
    const Ref<GameEntity> player = _contexts->game.playerEntity();
    const Ref<GameEntity> checkpoint = _contexts->game.activeCameraCPEntity();
    if (!player || !checkpoint || _freezeCam || StateOf(*_contexts) == GameState::GameOver) return;
    _playerPosition = player->transform().instance->Position();
    PositionAim(*checkpoint->transform().instance);

    // The rig outlives the levels, and must not be seen flying from the end of one to the start of the next.
    if (std::exchange(_followed, player)) return;
    // The cut follows PositionAim, so the cameras jump to the new aim and not the old one.
    for (VirtualCamera* camera : Cameras()) camera->Cut();
}

void CameraAimTarget::PositionAim(const Transform& checkpoint) {
    _roomDirection = checkpoint.Forward();

    const Ref<GameEntity> boss = _contexts->game.bossEntity();
    if (boss && boss->isAggro() && !_bossDead)
        return Aim(_playerConfig->IsAutoMovement() ? vcamBoss : vcamCP, boss->rigidBody().value->Position());

    const Transform* enemy = _isSwitch ? nullptr : FindClosestEnemy();
    const Vector2 threshold = _config->enemyDistanceThreshold;
    // The flag still holds the last step's answer here. With thresholds of 10 and 14, an enemy
    // must come within 10 metres to take the view, then keeps it up to 14, which stops flicker at
    // the edge.
    const float reach = _isEnemyTargeted ? std::max(threshold.x, threshold.y) : threshold.x;
    _isEnemyTargeted = enemy && Distance(enemy->Position(), _playerPosition) < reach;

    if (_isEnemyTargeted) {
        Aim(vcamEnemy, enemy->Position());
    } else if (_isSwitch) {
        Aim(vcamCorner, GoalPast(checkpoint), _config->cornerCameraSmoothness * _frameTimer->FixedStep());
    } else {
        Aim(vcamCP, GoalPast(checkpoint));
    }
}

const Transform* CameraAimTarget::FindClosestEnemy() const {
    const Transform* closest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (GameEntity& enemy : *_enemies) {
        if (!CanTakeCamera(enemy)) continue;
        const Transform& transform = *enemy.transform().instance;
        const Vector3 way = transform.Position() - _playerPosition;
        // Enemies behind the player, judged by the way the checkpoint faces, are passed over; one
        // exactly abreast gives 0 and counts.
        if (Dot(_roomDirection, way) < 0 || LengthSquared(way) >= least) continue;
        least = LengthSquared(way);
        closest = &transform;
    }
    return closest;
}

Vector3 CameraAimTarget::GoalPast(const Transform& checkpoint) const {
    // With a threshold of 20 and a distance of 8, a player 5 metres away gives 0.75 and a goal 6
    // metres past the checkpoint; from 20 metres on, the goal is the checkpoint itself.
    const float nearness =
        1 - Clamp01(Distance(checkpoint.Position(), _playerPosition) / _config->lookBehindGoalThreshold);
    return checkpoint.Position() + checkpoint.Forward() * _config->lookBehindGoalDistance * nearness;
}

void CameraAimTarget::Aim(const Ref<VirtualCamera>& chosen, Vector3 point, float share) {
    for (VirtualCamera* camera : Cameras()) camera->priority = camera == chosen.Get() ? chosenPriority : 0;

    Transform& pivot = GetTransform();
    const Vector3 sight = Normalized(point + Axis::up * _config->cameraHeight - pivot.Position());
    // A zero sight has no direction to look along, so the pivot keeps its rotation.
    if (sight != Vector3(0)) pivot.SetRotation(Slerp(pivot.Rotation(), LookRotation(sight), share));
}

std::array<VirtualCamera*, 4> CameraAimTarget::Cameras() const {
    return {&*vcamEnemy, &*vcamCP, &*vcamCorner, &*vcamBoss};
}

Vector3 CameraAimTarget::ClampForward(Vector3 forward) const {
    const float angle = SignedAngle(_roomDirection, forward, Axis::up);
    if (std::abs(angle) <= _config->maxRotationAngle) return forward;
    // With a limit of 45, a direction 70 degrees off comes back at 45 on the same side, as
    // copysign keeps the sign.
    return AngleAxis(std::copysign(_config->maxRotationAngle, angle), Axis::up) * _roomDirection;
}

}  // namespace Pevrane
