/*
 * Registers the configs, behaviours and entity components of the force powers with the type
 * registry. The calls are grouped by power, from the level config through swipe, grab and hold to
 * frenzy.
 */
#include "force/force_types.h"

#include "force/force_linkers.h"
#include "force/frenzy/frenzy_config.h"
#include "force/frenzy/frenzy_controls.h"
#include "force/frenzy/frenzy_views.h"
#include "force/grab/force_grab_config.h"
#include "force/grab/force_grab_visualization_behaviour.h"
#include "force/hold/force_hold_config.h"
#include "force/hold/hold_views.h"
#include "force/level/incremental_config.h"
#include "force/swipe/force_swipe_config.h"
#include "force/swipe/force_visualization_behaviour.h"
#include "force/swipe/swipe_stroke.h"

namespace Pevrane {

void RegisterForceTypes(TypeRegistry& types) {
    types.Add<IncrementalConfig>();
    types.Add<ForceSwipeConfig, ForceVisualizationBehaviour, SwipeStroke>();
    // These three are flag processors, each tied to one GameEntity flag. Frenzy has no such flag
    // of its own below, since it acts on swipeable entities too.
    types.Add<AddSwipeableComponent, AddSwipeResistantComponent, AddForceVisualizationComponent>();
    types.Add<ForceGrabConfig, ForceGrabVisualizationBehaviour>();
    types.Add<Views::AddForceGrabComponent, Views::AddGrabResistantComponent, AddForceGrabVisualizationComponent>();
    types.Add<ForceHoldConfig, ForceHoldVisualizationBehaviour, AddHoldPositionComponent,
              AddHoldVisualizationComponent>();
    types.Add<FrenzyConfig, FrenzyButton, FrenzyTapInputDetector, FrenzyRangeBehaviour, FrenzyAttackBehaviour>();
}

}  // namespace Pevrane
