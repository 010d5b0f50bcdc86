/*
 * Fixes the order in which the game's systems run, one list for physics steps and one for frames.
 * Both constructors hand the same Contexts to each system they add, so systems pass work to one
 * another through the entities there and not by direct calls. Moving a line therefore changes when
 * a system learns of another's work.
 */
#include "app/system_lists.h"

#include "core/input/input_systems.h"
#include "core/levels/level_systems.h"
#include "core/save/save_system.h"
#include "core/state/game_state_system.h"
#include "core/time/timer_system.h"
#include "enemies/enemy_systems.h"
#include "enemies/hostage/hostage_systems.h"
#include "feedback/haptics/haptic_feedback_systems.h"
#include "feedback/slow_motion/slow_motion_systems.h"
#include "feedback/sound/sound_system.h"
#include "force/frenzy/frenzy_system.h"
#include "force/grab/force_grab_systems.h"
#include "force/hold/force_hold_systems.h"
#include "force/swipe/force_swipe_systems.h"
#include "generated/systems.h"
#include "level_objects/drawbridges/drawbridge_systems.h"
#include "level_objects/finish_line/finish_line_systems.h"
#include "level_objects/obstacles/obstacle_systems.h"
#include "level_objects/safes/armoured_safe_systems.h"
#include "player/camera/camera_systems.h"
#include "player/health/health_system.h"
#include "player/physics/physics_systems.h"
#include "player/player_fixed_systems.h"
#include "progression/collectibles/collectible_systems.h"
#include "progression/combo/combo_systems.h"
#include "progression/resources/resource_systems.h"
#include "progression/skins/skin_systems.h"
#include "publisher/ads/ads_system.h"
#include "publisher/analytics/analytics_system.h"
#include "tutorial/tutorial_systems.h"
#include "weapons/gun_systems.h"

namespace Pevrane {

void FixedStepSystems::Describe(Description<FixedStepSystems>& type) {
    // Names the constructor's argument for the container, which has the shared Contexts bound by
    // CoreInstaller.
    type.Constructor<Contexts&>();
}

FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    Add<GameStateSystem>(contexts);
    Add<LevelSystems>(contexts);

    // Contacts arise here, and all that follows sees them.
    Add<PhysicsSystem>(contexts);
    Add<TimerSystem>(contexts);

    // Crossing the finish line comes before anything that could still kill the player.
    Add<FinishLineSystems>(contexts);
    Add<ForceSwipeSystems>(contexts);
    Add<ForceGrabSystems>(contexts);
    // Health stands ahead of the enemies and guns, so a change that they make in one step is
    // handled here in the next.
    Add<HealthSystem>(contexts);
    Add<FrenzySystem>(contexts);
    Add<PlayerFixedSystems>(contexts);
    Add<EnemySystems>(contexts);
    Add<GunSystems>(contexts);
    Add<HostageSystems>(contexts);
    Add<CameraSystems>(contexts);
    Add<TutorialSystems>(contexts);
    Add<ObstacleSystems>(contexts);
    Add<DrawbridgeSystems>(contexts);
    Add<HapticFeedbackFixedStepSystem>(contexts);
    Add<ArmouredSafeSystems>(contexts);
    Add<SlowMotionSystems>(contexts);
    Add<SoundSystem>(contexts);
    Add<SkinUnlockedSoundSystem>(contexts);
    Add<NoGravitySystems>(contexts);
    Add<ComboSystem>(contexts);
    Add<ForceHoldSystem>(contexts);
    // Resources come directly after, so what collectibles change reaches them within the same
    // step.
    Add<CollectibleSystems>(contexts);
    Add<ResourceSystems>(contexts);
    // Saving follows the gameplay systems above and so works on the state they leave at the end of
    // the step.
    Add<SaveSystem>(contexts);

    // The step's input and contacts end here.
    Add<InputEventSystems>(contexts);
    // Input is gathered once a frame by the other list but cleared once a step here, so it waits
    // for a step that has not come yet. At 120 frames and 50 steps a second, at least 70 frames in
    // each second have no step of their own; clearing by frame would lose their input.
    Add<InputCleanupSystems>(contexts);
}

void VariableStepSystems::Describe(Description<VariableStepSystems>& type) {
    type.Constructor<Contexts&>();
}

VariableStepSystems::VariableStepSystems(Contexts& contexts) {
    Add<InputSystems>(contexts);
    Add<SkinSystems>(contexts);
    Add<HapticFeedbackVariableStepSystem>(contexts);

    // Views hear of the changes since the last frame.
    Add<GameEventSystems>(contexts);
    Add<MetaEventSystems>(contexts);

    Add<AnalyticsSystem>(contexts);
    Add<AdsSystem>(contexts);

    // Cleanup stays last, so analytics and ads have run before anything is cleared away.
    Add<MetaCleanupSystems>(contexts);
    Add<GameCleanupSystems>(contexts);
}

}  // namespace Pevrane
