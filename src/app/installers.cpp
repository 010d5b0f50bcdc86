/*
 * Fills the dependency containers for the two stages of the game. The boot stage binds what
 * loading a level needs, and the core stage adds the system lists, the scene's controller and the
 * installers of the features. Both bind the same shared Contexts instance, so boot services and
 * gameplay systems work on one set of entities.
 */
#include "app/installers.h"

#include "app/game_controller.h"
#include "app/system_lists.h"
#include "common/gui/lists/scrolled_list_item_factory.h"
#include "common/lifecycle/component_cache.h"
#include "common/storage/storage_installer.h"
#include "core/entities/entity_processor_service.h"
#include "core/input/camera_service.h"
#include "core/levels/level_service.h"
#include "core/save/save_service.h"
#include "core/state/game_state_service.h"
#include "core/time/timer_service.h"
#include "feedback/sound/sound_system.h"
#include "force/level/incremental_service.h"
#include "force/swipe/force_swipe_config.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "publisher/ads/ads_system.h"
#include "publisher/analytics/analytics_system.h"
#include "publisher/ud_boot_operation.h"

namespace Pevrane {

void BootInstaller::InstallBindings(Container& container) {
    container.BindInstance(Contexts::sharedInstance());
    container.Install<Common::StorageInstaller>();
    container.Bind<IPreBootOperation>().To<UDBootOperation>();
    container.Install<LevelInstaller>();
    // Storage and game state are installed again by CoreInstaller, so a change to either installer
    // reaches both stages.
    container.Install<GameStateInstaller>();
    container.Bind<FrameTimer>();
}

void CoreInstaller::InstallBindings(Container& container) {
    container.BindInstance(Contexts::sharedInstance());
    container.Bind<VariableStepSystems>();
    container.Bind<FixedStepSystems>();
    // Whoever asks for IAimLayers is given the ForceSwipeConfig that the container resolves, so
    // the aiming layers need no binding of their own.
    container.BindFound<IAimLayers>([](Container& core) -> IAimLayers& { return core.Resolve<ForceSwipeConfig>(); });

    // The controller is an object of the scene, so it is looked up and not created. The scene must
    // therefore already hold it when the bindings are made; without one the install stops here,
    // before any feature is installed.
    auto* controller = container.Resolve<SceneManager>().Find<GameController>();
    if (!controller) throw Error("the core scene has no GameController");
    container.BindInstance(*controller);

    InstallFeatures(container);
}

void CoreInstaller::InstallFeatures(Container& container) {
    container.Install<Common::ScrolledListInstaller>();
    container.Install<SaveInstaller>();
    container.Install<Common::ComponentCacheInstaller>();
    container.Install<GameStateInstaller>();
    container.Install<AnalyticsInstaller>();
    container.Install<Common::StorageInstaller>();
    container.Install<AdsInstaller>();
    container.Install<SceneObjectEntityInstaller>();
    container.Install<CameraInstaller>();
    container.Install<TimerInstaller>();
    container.Install<IncrementalInstaller>();
    container.Install<ResourceInstaller>();
    container.Install<SoundInstaller>();
    container.Install<SkinInstaller>();
}

}  // namespace Pevrane
