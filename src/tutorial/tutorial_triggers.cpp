/*
 * Begins the tutorial at Drag when play starts and moves it to a set step when a collider enters a
 * trigger. All three behaviours go through MoveTutorial, which does not look at the step reached
 * so far, so a trigger can also move the tutorial back.
 */
#include "tutorial/tutorial_triggers.h"

#include "engine/physics/collider.h"

namespace Pevrane {
namespace {

void MoveTutorial(Contexts& contexts, TutorialState state) {
    // A trigger may be what starts the tutorial, in a level where nothing has set one yet.
    if (contexts.game.hasTutorial()) {
        contexts.game.ReplaceTutorial(state);
    } else {
        contexts.game.SetTutorial(state);
    }
}

}  // namespace

void EnableTutorial::Describe(Description<EnableTutorial>& type) {
    type.Inject(&EnableTutorial::Init);
}

void EnableTutorial::Init(Contexts& contexts) {
    _contexts = &contexts;
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
}

void EnableTutorial::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current == GameState::Gameplay) MoveTutorial(*_contexts, TutorialState::Drag);
}

void TutorialTrigger::Describe(Description<TutorialTrigger>& type) {
    type.Field("dstState", &TutorialTrigger::dstState);
    type.Inject(&TutorialTrigger::_contexts);
}

void TutorialTrigger::OnTriggerBegin(Collider&) {
    MoveTutorial(*_contexts, dstState);
    // An inactive object gets no further triggers, which is what limits it to one use.
    Object().SetActive(false);
}

void TutorialLayerTrigger::Describe(Description<TutorialLayerTrigger>& type) {
    type.Field("dstState", &TutorialLayerTrigger::dstState);
    type.Field("layers", &TutorialLayerTrigger::layers);
    type.Inject(&TutorialLayerTrigger::_contexts);
}

void TutorialLayerTrigger::OnTriggerBegin(Collider& other) {
    // Other layers return before the object is switched off, so the trigger stays ready for the
    // right one.
    if (!layers.Contains(other.Object().GetLayer())) return;
    MoveTutorial(*_contexts, dstState);
    Object().SetActive(false);
}

}  // namespace Pevrane
