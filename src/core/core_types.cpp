/*
 * Enters the core classes in the type registry, through which they can be found by name.
 * EntityProcessorService looks its processors up there, so an auto processor left out of this list
 * makes its lookup throw.
 */
#include "core/core_types.h"

#include "core/boot/boot_loading_screen_view.h"
#include "core/boot/boot_strapper.h"
#include "core/combat/enemy_config.h"
#include "core/contacts/collision_events_detector.h"
#include "core/entities/common_linkers.h"
#include "core/input/surface_detectors.h"
#include "core/input/swipe_detectors.h"
#include "core/levels/zone_list.h"
#include "core/signals/signal_views.h"
#include "core/state/state_controls.h"
#include "core/state/state_views.h"
#include "core/time/pause_service.h"
#include "core/time/pause_views.h"

namespace Pevrane {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<BootStrapper, BootLoadingScreenView, ZoneList, ZoneConfig, LevelConfig>();
    types.Add<SceneObjectEntity, SceneObjectEntityExtender, CollisionEventsDetector>();
    // The first is a Linker, a component of its own, and so cannot be had from
    // EntityProcessorService. The other two are auto processors and can.
    types.Add<AddCharacterComponent, AddOriginPointComponent, Common::AddPooledComponent>();
    types.Add<AutoStartGameBehaviour, GameStateButton, PlayGameButton, EnableOnGameState, DisableOnGameState>();
    types.Add<GameStateWindow, GameResultWindow, EnableOnPerfectBehaviour, SuccessLabel, PerfectWindow>();
    types.Add<PauseInstaller, PauseButton, PauseBlend>();
    types.Add<InputConfig, SwipeDetectorContinuous, SwipeDetector>();
    types.Add<DirectionInputDetector, DisplacementInputDetector, DragInputDetector>();
    types.Add<Signal, ParamSignal, SignalButton, SignalEvent, SignalWindow, ActivateOnSignal, InvokeOnSignal>();
    types.Add<MoveInOutAnimation>();
    // Its nested SumoConfig, BossesConfig and TurretsConfig need no entry here, as they are plain
    // structs described as its fields.
    types.Add<EnemyConfig>();
}

}  // namespace Pevrane
