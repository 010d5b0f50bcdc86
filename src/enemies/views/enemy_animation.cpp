/*
 * Translates entity events into animator parameters for walking, sumo and shooting enemies. The
 * base view finds the animator on linking and plays the punch; the walker adds an agent, whose
 * velocity feeds the animation and whose speed drops to zero during a stagger. The final classes
 * choose the base speed and the events that make the figure reel. Their OnLinked must call the
 * base first, since that is where the animator comes from.
 */
#include "enemies/views/enemy_animation.h"

#include "core/combat/enemy_config.h"
#include "core/combat/owner.h"

namespace Pevrane {
namespace {

constexpr ParameterId speed{"Speed"};
constexpr ParameterId punch{"Punch"};
constexpr ParameterId armoured{"Armoured"};
constexpr ParameterId impact{"Impact"};
constexpr ParameterId aggro{"Aggro"};
constexpr ParameterId ready{"Ready"};
constexpr ParameterId shootRight{"Shoot Right"};
constexpr ParameterId shootLeft{"Shoot Left"};

constexpr int punchLayer = 1;
constexpr int rightGun = 1;
constexpr float staggerTime = 0.5f;  ///< seconds
constexpr float readyDelay = 1;      ///< seconds

}  // namespace

void EnemyAnimationView::OnLinked(GameEntity& entity) {
    _animator = Object().FindInChildren<Animator>();
    if (!_animator) throw ContentError(Object().Origin(), "the enemy {} has no Animator", Object().Path());
    entity.AddHitTimestampListener(this);
}

void EnemyAnimationView::OnHitTimestamp(GameEntity&, float) {
    _animator->SetTrigger(punch);
}

void EnemyAnimationView::ShowArmour() {
    // The animator is missing until the view is linked, and OnStart calls this without asking
    // whether it was.
    if (_animator) _animator->SetFloat(armoured, _entity->hasArmoured() ? 1 : 0);
}

void WalkerAnimationView::Describe(Description<WalkerAnimationView>& type) {
    type.Inject(&WalkerAnimationView::_config);
}

void WalkerAnimationView::SetBaseSpeed(float metresPerSecond) {
    // Until this has run there is no agent, and OnFrame leaves at its first test.
    _agent = &Object().Get<NavAgent>();
    _agent->SetSpeed(_baseSpeed = metresPerSecond);
}

void WalkerAnimationView::OnFrame() {
    if (!_agent || !IsEnemyActive()) return;
    _animator->SetFloat(speed, Length(_agent->Velocity()));
    // Written anew each active frame, so a stagger needs nothing to end it: the base speed returns
    // by itself once the time has passed.
    _agent->SetSpeed(Time().Now() < _staggeredUntil ? 0 : _baseSpeed);
}

void WalkerAnimationView::OnHitTimestamp(GameEntity& entity, float value) {
    _animator->SetLayerWeight(punchLayer, 1);
    EnemyAnimationView::OnHitTimestamp(entity, value);
}

void WalkerAnimationView::Stagger() {
    _animator->SetTrigger(impact);
    // A further hit restarts the pause and does not lengthen it by a full one: hits at 10.0 and
    // 10.3 seconds hold the walker until 10.8, not 11.0.
    _staggeredUntil = Time().Now() + staggerTime;
}

void EnemyAnimationBehaviour::OnLinked(GameEntity& entity) {
    EnemyAnimationView::OnLinked(entity);
    // Drawn once per linking, so that enemies of one kind do not walk in step.
    SetBaseSpeed(GetRuntime().Random().Range(_config->enemySpeedRange.x, _config->enemySpeedRange.y));
    entity.AddArmourLayerRemovalRequestListener(this);
}

void EnemyAnimationBehaviour::OnArmourLayerRemovalRequest(GameEntity&) {
    ShowArmour();
    Stagger();
}

void EnemySumoAnimationBehaviour::OnLinked(GameEntity& entity) {
    EnemyAnimationView::OnLinked(entity);
    SetBaseSpeed(_config->sumo.speed);
    entity.AddHitResistanceListener(this);
}

void EnemySumoAnimationBehaviour::OnHitResistance(GameEntity&, int) {
    // A ragdoll switches the animator off when it takes the bones, and a figure in that state
    // should not reel.
    if (_animator->IsEnabled()) Stagger();
}

void EnemyShooterAnimationBehaviour::Describe(Description<EnemyShooterAnimationBehaviour>& type) {
    type.Field("isBattleReady", &EnemyShooterAnimationBehaviour::isBattleReady);
}

void EnemyShooterAnimationBehaviour::OnLinked(GameEntity& entity) {
    EnemyAnimationView::OnLinked(entity);
    if (isBattleReady) Start(GetReady());
    entity.AddAggroListener(this);
    entity.AddAwakeTimeStampListener(this);
    entity.AddAnyShootListener(this);
    entity.AddArmourLayerRemovalRequestListener(this);
    entity.AddHealthListener(this);
}

Routine EnemyShooterAnimationBehaviour::GetReady() {
    co_await Seconds(readyDelay);
    _animator->SetBool(ready, isBattleReady);
}

void EnemyShooterAnimationBehaviour::OnAggro(GameEntity&) {
    _animator->SetBool(aggro, true);
}

void EnemyShooterAnimationBehaviour::OnAnyShoot(GameEntity& gun) {
    // The listener hears the guns of other enemies too, so a shot counts only when its gun belongs
    // to this entity.
    if (&OwnerOf(gun) != _entity.Get()) return;
    // A gun without a number counts as the right one; number 1 is right as well, and another
    // number, such as 2, is left.
    _animator->SetTrigger(!gun.hasGunNumber() || gun.gunNumber().value == rightGun ? shootRight : shootLeft);
}

void EnemyShooterAnimationBehaviour::OnArmourLayerRemovalRequest(GameEntity&) {
    ShowArmour();
    _animator->SetTrigger(impact);
}

void EnemyShooterAnimationBehaviour::OnHealth(GameEntity&, float) {
    // The new value is not looked at, so a rise in health would also play the impact.
    _animator->SetTrigger(impact);
}

}  // namespace Pevrane
