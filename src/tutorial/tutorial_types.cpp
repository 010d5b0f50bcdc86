/*
 * Adds the tutorial's concrete behaviours to the type registry, grouped as triggers, input
 * switches and views; the abstract bases TutorialInputSwitch and TutorialStepView are not added.
 */
#include "tutorial/tutorial_types.h"

#include "tutorial/play_video_tutorial.h"
#include "tutorial/tutorial_input.h"
#include "tutorial/tutorial_steps.h"
#include "tutorial/tutorial_triggers.h"

namespace Pevrane {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<EnableTutorial, TutorialTrigger, TutorialLayerTrigger>();
    types.Add<DisableSwipeInTutorial, DisableDisplacementInTutorial, DisableFrenzyInTutorial>();
    types.Add<TutorialStep, TutorialVideoStep, EnableOnTutorial, GameplayHintTutorial, PlayVideoTutorial>();
}

}  // namespace Pevrane
