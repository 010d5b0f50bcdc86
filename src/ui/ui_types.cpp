/*
 * Adds the concrete UI behaviours to the type registry in one place, grouped roughly by feature.
 */
#include "ui/ui_types.h"

#include "ui/levels/level_change.h"
#include "ui/levels/level_labels.h"
#include "ui/levels/transition_effect_view.h"
#include "ui/levels/zone_progress.h"
#include "ui/quit/quit_confirmation.h"
#include "ui/widgets/button_effects.h"
#include "ui/widgets/game_result_button.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/publisher_buttons.h"
#include "ui/widgets/switches.h"

namespace Pevrane {

// Shared bases such as StageWidget and StageBar are not listed, because the derived types bring in
// their fields through type.Base in their own Describe. A new concrete behaviour has to be added
// to one of these lists to be registered with the others.
void RegisterUiTypes(TypeRegistry& types) {
    types.Add<LevelLabel, LocalizedLevelLabel, ZoneLabel, LevelProgressView>();
    types.Add<LevelWidgetView, ZoneProgressBar, LevelZoneWidgetView, LevelZoneProgressBar, ZoneLoopSelector>();
    types.Add<LoadingWindow, ContinueGameRequestButton, TransitionEffectView>();
    types.Add<ExitConfirmationPopup, MainMenuHardwareButton>();
    types.Add<FadeButton, ButtonTween, ToggleTween, BlankControl, GameResultButton>();
    types.Add<PrivacyPolicyButton, SwitchCrossPromo, ToggleCrossPromo>();
    types.Add<CountdownLabel, ProjectNameLabel>();
    types.Add<EnableRendererOnStartUp, CloseWindowOnGameStart, EnableOnLanguage, BroadcastMessageOnEnter,
              EmitParticles>();
}

}  // namespace Pevrane
