/*
 * Adds the shared framework's classes to the type registry, in three private groups that
 * RegisterCommonTypes calls in turn. The groups only keep the lists readable: all three write into
 * the registry that the caller passes in, and nothing is kept between calls. A class can be listed
 * only when its header is included above.
 */
#include "common/common_types.h"

#include "common/config_editor/runtime_config_editor.h"
#include "common/csv/csv_importer_settings.h"
#include "common/csv/reference_deserializer.h"
#include "common/data/item.h"
#include "common/data/resources_manager.h"
#include "common/data/sprite_dictionary.h"
#include "common/data/weighted_random_config.h"
#include "common/flipbooks/flipbooks.h"
#include "common/gui/lists/scrolled_list.h"
#include "common/gui/modal/modal_config.h"
#include "common/gui/modal/modal_service.h"
#include "common/gui/modal/modal_window.h"
#include "common/gui/widgets/counter.h"
#include "common/gui/widgets/links.h"
#include "common/gui/widgets/stoper_indicator.h"
#include "common/gui/widgets/world_ui.h"
#include "common/gui/windows/hardware_button.h"
#include "common/gui/windows/window_reactions.h"
#include "common/lifecycle/application_events.h"
#include "common/lifecycle/update_manager.h"
#include "common/localization/localization_service.h"
#include "common/localization/localize_label.h"
#include "common/logging/logger_parameters.h"
#include "common/pools/object_pool_installer.h"
#include "common/pools/pooled_effects.h"
#include "common/security/encryption_settings.h"
#include "common/sound/sound_player.h"
#include "common/state_behaviours/state_behaviours.h"
#include "common/timing/async_helper.h"
#include "common/timing/scheduler.h"
#include "common/timing/timer.h"
#include "common/utilities/asset_gpu_loader.h"
#include "common/utilities/markers.h"
#include "common/utilities/rotate.h"
#include "common/utilities/switches.h"

namespace Pevrane::Common {
namespace {

// Services that run behind the game: events, updates, timing, pools, logging and localization.
// StorageInstaller, ScrolledListInstaller and ComponentCacheInstaller are not in these lists; the
// app's installers name them by type in code.
void RegisterServices(TypeRegistry& types) {
    types.Add<ApplicationEventManager, AppEventsInstaller, UpdateManager, LateUpdateManager, UpdateManagerInstaller>();
    types.Add<Timer, Scheduler, AsyncHelper, ResourcesManager, LoggerParameters, EncryptionSettings>();
    types.Add<ObjectPoolInstaller, PrewarmConfig, DespawnAfer, ParticleSystemPooled, FadeParticles>();
    // CsvImporterSettings is listed without its nested Entry, which has a Describe of its own and
    // is reached through the settings' entries field.
    types.Add<LocalizationInstaller, LocalizationStorage, LocalizeLabel, CsvImporterSettings, ReferenceDeserializer>();
}

// Windows, their opening and closing effects, modals and small widgets.
void RegisterInterface(TypeRegistry& types) {
    types.Add<Window, SingleWindowGroup, HardwareButton, ModalHardwareButton>();
    types.Add<CanvasGroupBouncyAnimation, CanvasGroupFadeAnimation, AnimateWindowOpenClose, TweenAnimateWindow>();
    types.Add<ActivateGroupOnWindowOpenClose, EnableAnimationInWindow, ParticleOnWindowOpen>();
    types.Add<ModalInstaller, ModalConfig, ModalWindowRoot, ModalWindow, ModalLayout>();
    types.Add<ScrolledPanel, Counter, StoperIndicator, OpenURLButton, HyperLinkOpener>();
    types.Add<DrawImageOverEverything, WorldUiOverEverythingRecursively>();
}

// Sound, sprite animation, switches, random choices and the configuration editor.
void RegisterUtilities(TypeRegistry& types) {
    types.Add<Sound, SoundPlayer, SpriteAnimation, UISpriteAnimation, UISpriteAnimationControlled>();
    types.Add<Rotate, PlatformEnable, ScriptableFlag, ActiveFlags, FlagSwitcher, AssetGPULoader>();
    types.Add<WeightedRandomConfig, ItemType, BundleItem, SpriteDictionary, SpriteDictionaryInstaller>();
    types.Add<FireTriggerOnEnter, SetInt, SetRandomFloat, SetRandomInt, SetRandomWeightedFloat>();
    types.Add<SetRandomWeightedFloatWithCooldown, DevTools, InputMarkers>();
    // The editor and its installer are both listed, since one is a behaviour and the other a
    // record. The type drawers are absent because the installer binds them in code. Nothing here
    // depends on the kind of build, so both are registered whenever this function runs.
    types.Add<RuntimeConfigEditor, RuntimeConfigEditorInstaller>();
}

}  // namespace

// GameTypes calls this straight after the engine's own types and before those of the game's
// features.
void RegisterCommonTypes(TypeRegistry& types) {
    RegisterServices(types);
    RegisterInterface(types);
    RegisterUtilities(types);
}

}  // namespace Pevrane::Common
