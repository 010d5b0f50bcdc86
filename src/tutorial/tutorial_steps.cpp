/*
 * Shows and hides objects by the tutorial's state, and fades out a hint after play begins.
 * TutorialStep and TutorialVideoStep both start hidden and share Apply, but differ in when they
 * attach their listener: the first in Init, the second at each change to Gameplay.
 * EnableOnTutorial acts on changes alone, and GameplayHintTutorial goes by the number of completed
 * levels instead.
 */
#include "tutorial/tutorial_steps.h"

#include <algorithm>

#include "core/levels/level_service.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tweens.h"

namespace Pevrane {

void TutorialStep::Init(Contexts& contexts) {
    _contexts = &contexts;
    _levelListener.Renew(contexts.meta).AddAnyCurrentLevelListener(this);
    _listener.Renew(contexts.game).AddAnyTutorialListener(this);
    // Hidden first, so that without a tutorial the object stays hidden, even with `anyStep` set.
    Object().SetActive(false);
    if (contexts.game.hasTutorial()) Apply(contexts.game.tutorial().state);
}

void TutorialStep::OnAnyCurrentLevel(MetaEntity&, int, Ref<LevelConfig>) {
    // While the listener stands, a new level changes nothing. Otherwise it is attached again and
    // the object waits, hidden, for the next change of state.
    if (_listener) return;
    _listener.Renew(_contexts->game).AddAnyTutorialListener(this);
    Object().SetActive(false);
}

void TutorialVideoStep::Init(Contexts& contexts) {
    _contexts = &contexts;
    Object().SetActive(false);
    _stateListener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void TutorialVideoStep::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    // Each change of game state hides the object, and only Gameplay with a tutorial can show it
    // again through Apply.
    Object().SetActive(false);
    if (current != GameState::Gameplay) return;
    if (_contexts->game.hasTutorial()) Apply(_contexts->game.tutorial().state);
    _listener.Renew(_contexts->game).AddAnyTutorialListener(this);
}

void EnableOnTutorial::Describe(Description<EnableOnTutorial>& type) {
    type.Field("disable", &EnableOnTutorial::disable);
    type.Field("enableOn", &EnableOnTutorial::enableOn);
    type.Inject(&EnableOnTutorial::Init);
}

void EnableOnTutorial::Init(Contexts& contexts) {
    // No state is applied here, so the object keeps the activity it has until the first change.
    _listener.Renew(contexts.game).AddAnyTutorialListener(this);
}

void EnableOnTutorial::OnAnyTutorial(GameEntity&, TutorialState state) {
    // `disable` flips the result: a listed state gives true != false and shows the object, but
    // true != true hides it. An empty list therefore hides it in every state, or with `disable`
    // shows it in every state.
    Object().SetActive((std::ranges::find(enableOn, state) != enableOn.end()) != disable);
}

void GameplayHintTutorial::Describe(Description<GameplayHintTutorial>& type) {
    type.Field("minLevelNum", &GameplayHintTutorial::minLevelNum).AtLeast(0);
    type.Field("fadeDelay", &GameplayHintTutorial::fadeDelay).AtLeast(0);
    type.Inject(&GameplayHintTutorial::Init);
}

void GameplayHintTutorial::Init(Contexts& contexts, LevelService& levels) {
    _levels = &levels;
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void GameplayHintTutorial::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::Gameplay) return;
    auto& panel = Object().Get<CanvasGroup>();
    // A fade left from an earlier start of play would go on changing the alpha set below.
    _fade.Kill();
    // With a `minLevelNum` of 2, one completed level gives alpha 0 and no fade; two give alpha 1,
    // which holds for `fadeDelay` and then fades.
    const bool shown = _levels->GetTotalCompletedLevels() >= minLevelNum;
    panel.SetAlpha(shown ? 1 : 0);
    if (shown) _fade = TweenAlpha(panel, 0, 0.5f).WithDelay(fadeDelay).OwnedBy(*this);
}

}  // namespace Pevrane
