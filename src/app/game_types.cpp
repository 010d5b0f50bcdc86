/*
 * Builds the registry of classes by passing one local registry through the register function of
 * the engine, the framework and then each feature. The result is returned by value, so each call
 * starts from an empty registry and fills a new one.
 */
#include "app/game_types.h"

#include "app/game_controller.h"
#include "app/installers.h"
#include "common/common_types.h"
#include "core/core_types.h"
#include "dev_tools/dev_tools_types.h"
#include "enemies/enemy_types.h"
#include "engine/engine_types.h"
#include "feedback/feedback_types.h"
#include "force/force_types.h"
#include "level_objects/level_objects_types.h"
#include "player/health/health_types.h"
#include "player/player_types.h"
#include "progression/progression_types.h"
#include "publisher/publisher_types.h"
#include "tutorial/tutorial_types.h"
#include "ui/ui_types.h"
#include "weapons/weapon_types.h"

namespace Pevrane {

TypeRegistry GameTypes() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    Common::RegisterCommonTypes(types);
    RegisterCoreTypes(types);
    RegisterForceTypes(types);
    RegisterHealthTypes(types);
    RegisterWeaponTypes(types);
    RegisterPlayerTypes(types);
    RegisterEnemyTypes(types);
    RegisterFeedbackTypes(types);
    RegisterPublisherTypes(types);
    RegisterUiTypes(types);
    RegisterLevelObjectsTypes(types);
    RegisterProgressionTypes(types);
    RegisterDevToolsTypes(types);
    RegisterTutorialTypes(types);
    // The app's own classes have no register function, so they are added here directly. A new
    // installer or behaviour beside them has to join this list before content can name it.
    types.Add<BootInstaller, CoreInstaller, GameController>();
    return types;
}

}  // namespace Pevrane
