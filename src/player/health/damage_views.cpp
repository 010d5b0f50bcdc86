/*
 * Shows the player where damage comes from, through coloured screen sides and through arrows that
 * point at the attackers. A shared base follows the game state, picks up the player when play
 * begins and passes on the hits that concern that player. The views turn world offsets into
 * bearings relative to the camera, so left and right match what is on screen. Listen has to be
 * called on injection, or a view hears nothing.
 */
#include "player/health/damage_views.h"

#include "common/utilities/canvas_extensions.h"
#include "core/entities/scene_object_entity.h"
#include "core/input/camera_service.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "player/player_config.h"

namespace Pevrane {
namespace {

constexpr float blinkAlpha = 0.5f;
// 0.3 corresponds to about 17.5 degrees to either side.
constexpr float frontWidth = 0.3f;  ///< the sine of the angle up to which a hit counts as from the front

/// A unit vector with x to the camera's right and y ahead of it.
Vector2 BearingOf(const CameraService& camera, Vector3 offset) {
    // The height difference is dropped, so a shooter on a roof gets the same bearing as one below
    // it on the street.
    const Vector3 seen = camera.InverseDirection(offset);
    return Normalized(Vector2(seen.x, seen.z));
}

}  // namespace

void PlayerDamageView::Listen(Contexts& contexts) {
    _contexts = &contexts;
    _stateListener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void PlayerDamageView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    // Cleared for every state first, so that damage reported outside play matches no player.
    _player = nullptr;
    if (current != GameState::Gameplay) return;
    _player = _contexts->game.playerEntity();
    _damageListener.Renew(_contexts->game).AddAnyDamageTimestampListener(this);
    OnPlayBegan();
}

void PlayerDamageView::OnAnyDamageTimestamp(GameEntity& entity, float, Vector3 hitPosition, Ref<GameEntity> enemyID) {
    // Damage to enemies arrives here too and is filtered out by identity.
    if (&entity == _player.Get()) OnPlayerHurt(hitPosition, OrNobody(enemyID));
}

void PlayerHealthBehaviour::Describe(Description<PlayerHealthBehaviour>& type) {
    type.Field("blinkGroup", &PlayerHealthBehaviour::blinkGroup).Required();
    type.Field("frontGroup", &PlayerHealthBehaviour::frontGroup).Required();
    type.Field("leftGroup", &PlayerHealthBehaviour::leftGroup).Required();
    type.Field("rightGroup", &PlayerHealthBehaviour::rightGroup).Required();
    type.Field("frontAlpha", &PlayerHealthBehaviour::frontAlpha);
    type.Field("leftAlpha", &PlayerHealthBehaviour::leftAlpha);
    type.Field("rightAlpha", &PlayerHealthBehaviour::rightAlpha);
    // Freshness divides by this, hence the limit above zero.
    type.Field("fadeTame", &PlayerHealthBehaviour::fadeTame).Above(0);
    type.Field("blinkTime", &PlayerHealthBehaviour::blinkTime).Above(0);
    type.Inject(&PlayerHealthBehaviour::Init);
}

void PlayerHealthBehaviour::Init(Contexts& contexts, const PlayerConfig& config, CameraService& camera) {
    _config = &config;
    _camera = &camera;
    // With health switched off the view never listens, so _player stays null and OnFrame returns
    // at once.
    if (!config.hasHealth) {
        for (const auto& group : {blinkGroup, frontGroup, leftGroup, rightGroup}) {
            Common::CanvasGroupExtensions::SetActive(*group, false);
        }
        return;
    }

    Listen(contexts);
    // Built once and left paused; OnPlayBegan restarts it for each level, which is why it has to
    // be kept alive.
    _blink = TweenAlpha(*blinkGroup, blinkAlpha, blinkTime)
                 .WithEase(Ease::InExpo)
                 .WithLoops(endlessLoops, LoopMode::Yoyo)
                 .KeepAlive()
                 .Pause();
}

void PlayerHealthBehaviour::OnPlayerHurt(Vector3 source, const GameEntity&) {
    // For a source 30 degrees to the right of the view this is 0.5, which is above 0.3 and lights
    // the right side.
    const float across = BearingOf(*_camera, source - _player->transform().instance->Position()).x;
    if (across > frontWidth) {
        // Stamped with the clock that Freshness reads, not with the time that the damage event
        // carries.
        _rightTimestamp = Time().Now();
    } else if (across < -frontWidth) {
        _leftTimestamp = Time().Now();
    } else {
        _frontTimestamp = Time().Now();
    }
}

void PlayerHealthBehaviour::OnFrame() {
    if (!_player) return;
    const auto full = static_cast<float>(_config->health);
    // A player without a health component is drawn as unhurt.
    const float health = _player->hasHealth() ? _player->health().value : full;
    // With 5 as full health, a health of 3 gives (3 - 5) / (1 - 5) = 0.5.
    const float injury = InverseLerp(full, 1, health);

    frontGroup->SetAlpha(frontAlpha.Evaluate(injury) * Freshness(_frontTimestamp));
    leftGroup->SetAlpha(leftAlpha.Evaluate(injury) * Freshness(_leftTimestamp));
    rightGroup->SetAlpha(rightAlpha.Evaluate(injury) * Freshness(_rightTimestamp));
    // At full health the speed is 1; at 1 of 5 it is 1.8.
    _blink.SetTimeScale(2 - health / full);
}

float PlayerHealthBehaviour::Freshness(float timestamp) const {
    // With a fadeTame of 2, a hit half a second old gives 0.75. A side that was never hit has a
    // timestamp of minus infinity, which clamps to a freshness of 0.
    return 1 - Clamp01((Time().Now() - timestamp) / fadeTame);
}

void EnemyPointerBehaviour::SetPointer(Transform& enemy, Transform& player, const CameraService& camera,
                                       float distance) {
    _enemy = &enemy;
    _player = &player;
    _camera = &camera;
    _distance = distance;
    // Places the arrow at once, so that it does not show up in the template's pose first.
    OnFrame();
}

void EnemyPointerBehaviour::OnFrame() {
    // If the enemy or the player disappears, the arrow keeps its last place until it is destroyed.
    if (!_enemy || !_player) return;
    const Vector2 bearing = BearingOf(*_camera, _enemy->Position() - _player->Position());
    Object().Get<RectTransform>().SetAnchoredPosition(bearing * _distance);
    // An enemy to the right has the bearing (1, 0), which gives -90 degrees and turns an upward
    // arrow clockwise to the right.
    GetTransform().SetLocalRotation(AngleAxis(Degrees(std::atan2(-bearing.x, bearing.y)), Axis::forward));
}

void DamageIndicatorBehaviour::Describe(Description<DamageIndicatorBehaviour>& type) {
    type.Field("showTime", &DamageIndicatorBehaviour::showTime).Above(0);
    type.Field("indicatorTemplate", &DamageIndicatorBehaviour::indicatorTemplate).Required();
    type.Field("indicatorDistance", &DamageIndicatorBehaviour::indicatorDistance).AtLeast(0);
    type.Inject(&DamageIndicatorBehaviour::Init);
}

void DamageIndicatorBehaviour::Init(Contexts& contexts, CameraService& camera) {
    _camera = &camera;
    Listen(contexts);
    // The template serves only as a pattern, so each copy has to be activated after it is made.
    indicatorTemplate->Object().SetActive(false);
}

void DamageIndicatorBehaviour::OnPlayerHurt(Vector3, const GameEntity& enemy) {
    // An enemy that is already gone has no position to point at.
    if (!enemy.hasTransform()) return;
    SceneObject& pointer = GetRuntime().Scenes().Instantiate(indicatorTemplate->Object(), {.parent = &GetTransform()});
    pointer.SetActive(true);
    pointer.Get<EnemyPointerBehaviour>().SetPointer(*enemy.transform().instance, *_player->transform().instance,
                                                    *_camera, indicatorDistance);
    // Each hit makes its own pointer with its own lifetime, so several can be on screen together,
    // even for one enemy.
    pointer.Destroy(showTime);
}

}  // namespace Pevrane
