/*
 * Enters the behaviours and the config record of the developer tools in the type registry, grouped
 * by the area they serve. The one function here makes no objects; it only passes the types to the
 * registry it is given.
 */
#include "dev_tools/dev_tools_types.h"

#include "dev_tools/cheat_menu/camera_panel.h"
#include "dev_tools/cheat_menu/cheat_menu_view.h"
#include "dev_tools/cheat_menu/colour_panels.h"
#include "dev_tools/cheat_menu/level_panels.h"
#include "dev_tools/cheat_menu/marketing_config.h"
#include "dev_tools/cheat_menu/skin_list.h"
#include "dev_tools/cheat_menu/switch_panels.h"
#include "dev_tools/console/console_commands.h"
#include "dev_tools/console/debug_cohort_button.h"

namespace Pevrane {

void RegisterDevToolsTypes(TypeRegistry& types) {
    types.Add<ConsoleCommands, DebugCohortButton>();
    types.Add<KelvrimMarketingConfig, CheatMenuButton, CheatMenuView, CheatMenuCameraBehaviour,
              CheatMenuCameraPosition>();
    types.Add<CheatMenuEnviroColors, CheatMenuFogColor, CheatMenuGameplayColors, CheatMenuSkyboxColor>();
    types.Add<CheatMenuHideCanvasGroup, CheatMenuHideHands, CheatMenuHideJoy, CheatMenuSound>();
    types.Add<CheatMenuLoadLevel, CheatMenuSpawnEnemy>();
    // These two live in the nested CheatMenu namespace, unlike the other types here, and so need
    // the qualifier.
    types.Add<CheatMenu::SkinCheatMenuList, CheatMenu::SkinCheatMenuButton>();
}

}  // namespace Pevrane
