/*
 * Runs the parts of a level that depend on its boss: the health bar, objects that react to its
 * aggro, and doors that open at its death. BossStageView listens for the game state and, on each
 * entry into Gameplay, calls OnPlayBegan and then OnBossFound if there is a boss. The views hook
 * their own listeners to the boss from there.
 */
#include "enemies/boss/boss_stage.h"

#include "common/utilities/canvas_extensions.h"
#include "engine/tween/tweens.h"

namespace Pevrane {
namespace {

constexpr float fadeTime = 0.5f;       ///< seconds
constexpr float fillTime = 1;          ///< seconds for the bar to fill as it appears
constexpr float drainTime = 0.5f;      ///< seconds for it to fall to the health left
constexpr float lastFadeDelay = 0.5f;  ///< seconds for which the empty bar stays
constexpr Punch hitPunch{.strength = Vector3(0.1f), .vibrato = 10, .elasticity = 1};

}  // namespace

void BossStageView::Init(Contexts& contexts) {
    _contexts = &contexts;
    _stateListener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void BossStageView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::Gameplay) return;
    OnPlayBegan();
    // OnPlayBegan has already run by now, so in a level without a boss the health bar simply stays
    // hidden.
    if (const Ref<GameEntity> boss = _contexts->game.bossEntity()) OnBossFound(*boss);
}

void BossHealthBar::Describe(Description<BossHealthBar>& type) {
    type.Field("slider", &BossHealthBar::slider).Required();
    type.Inject(&BossHealthBar::Init);
}

void BossHealthBar::OnCreate() {
    _group = &Object().Get<CanvasGroup>();
}

void BossHealthBar::OnPlayBegan() {
    // A fade still running from the previous play would otherwise bring the hidden bar back.
    KillTweens(*_group);
    Common::CanvasGroupExtensions::SetActive(*_group, false);
}

void BossHealthBar::OnBossFound(GameEntity& boss) {
    // The health at this moment counts as a full bar, and OnHealth measures against it.
    _maxHP = boss.health().value;
    KillTweens(slider->GetTransform());
    // A punch that was cut short may have left the slider at an odd scale.
    slider->GetTransform().SetLocalScale(Vector3(1));
    boss.AddHealthListener(this);
    // A boss that is already aggro has no change left to announce, so the bar is shown directly
    // instead of waiting for the listener.
    if (boss.isAggro()) {
        OnAggro(boss);
    } else {
        boss.AddAggroListener(this);
    }
}

void BossHealthBar::OnAggro(GameEntity&) {
    TweenAlpha(*_group, 1, fadeTime);
    TweenProperty(*slider, &Slider::Value, &Slider::SetValue, 1, fillTime);
}

void BossHealthBar::OnHealth(GameEntity&, float value) {
    // The delay is as long as the drain, 0.5 seconds, so the fade begins as the bar reaches empty
    // and ends one second after the last hit.
    if (value <= 0) TweenAlpha(*_group, 0, fadeTime).WithDelay(lastFadeDelay);
    // With a starting health of 4, a hit that leaves 3 drains the bar to 0.75.
    TweenProperty(*slider, &Slider::Value, &Slider::SetValue, value / _maxHP, drainTime);
    PunchScale(slider->GetTransform(), hitPunch, drainTime);
}

void DisableOnBoss::Describe(Description<DisableOnBoss>& type) {
    type.Field("disableOnBoss", &DisableOnBoss::disableOnBoss).Required();
    type.Inject(&DisableOnBoss::Init);
}

void DisableOnBoss::OnBossFound(GameEntity& boss) {
    // As with the health bar, a boss that is aggro already is handled at once.
    if (boss.isAggro()) {
        OnAggro(boss);
    } else {
        boss.AddAggroListener(this);
    }
}

void DoorBossBehaviour::Describe(Description<DoorBossBehaviour>& type) {
    type.Field("door1", &DoorBossBehaviour::door1).Required();
    type.Field("door2", &DoorBossBehaviour::door2).Required();
    type.Field("doorOpenPosition1", &DoorBossBehaviour::doorOpenPosition1);
    type.Field("doorOpenPosition2", &DoorBossBehaviour::doorOpenPosition2);
    type.Field("animTime", &DoorBossBehaviour::animTime).Above(0);
    type.Field("opening", &DoorBossBehaviour::opening);
    type.Inject(&DoorBossBehaviour::Init);
}

void DoorBossBehaviour::OnDead(GameEntity&) {
    TweenLocalPosition(*door1, doorOpenPosition1, animTime).WithEase(Ease::Linear);
    TweenLocalPosition(*door2, doorOpenPosition2, animTime).WithEase(Ease::Linear);
    opening.Raise();
    // Comes last, because the doors, their positions and `opening` are all read from this
    // behaviour.
    Destroy();
}

}  // namespace Pevrane
