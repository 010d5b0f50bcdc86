/*
 * Makes the scene types of the level's objects known to the type registry, in one function that
 * adds them group by group: cues, doors, drawbridges, obstacles and safes. Behaviours, flag
 * linkers and configs are added alike. The drawbridge and finish line systems do not appear, since
 * they are built from the contexts as features.
 */
#include "level_objects/level_objects_types.h"

#include "level_objects/cues.h"
#include "level_objects/doors/doors_opened_trigger.h"
#include "level_objects/doors/sliding_doors.h"
#include "level_objects/doors/swinging_doors.h"
#include "level_objects/drawbridges/drawbridges.h"
#include "level_objects/finish_line/finish_line_linker.h"
#include "level_objects/obstacles/destructibles.h"
#include "level_objects/obstacles/explosion_shake.h"
#include "level_objects/obstacles/explosives.h"
#include "level_objects/obstacles/obstacle_config.h"
#include "level_objects/obstacles/obstacle_joint_behaviour.h"
#include "level_objects/obstacles/obstacle_linkers.h"
#include "level_objects/safes/armoured_safe.h"
#include "level_objects/safes/armoured_safe_config.h"

namespace Pevrane {

void RegisterLevelObjectsTypes(TypeRegistry& types) {
    types.Add<SoundCue, PlayerCue, AddFinishLineComponent>();
    // SlidingDoors is not listed itself; its fields reach these two doors through Base in their
    // Describe.
    types.Add<OpenSlideDoorTrigger, DoorSwitchBehaviour, DoorsOpenedTrigger>();
    types.Add<DoorPortal, CPDoorManager, EnemyDoorBehaviour>();
    types.Add<AddDrawbridgeComponent, AutomaticDrawbridgeBehaviour>();
    // DeckTrigger is abstract and cannot be created, so just the two triggers derived from it are
    // listed.
    types.Add<DrawbridgeBehaviour, DrawbridgeOpenTrigger, DrawBridgeSoundTrigger>();
    types.Add<ObstacleConfig, AddObstacleComponent, AddKinematicObstacleComponent, AddNavObstacleComponent>();
    types.Add<ChangeLayerBehaviour, AddDestructibleComponent, DestructibleObstacleBehaviour, BreakthroughTrigger>();
    types.Add<AddExplodingComponent, ExplodingBehaviour, ObstacleJointBehaviour, ExplosionShakeBehaviour>();
    types.Add<ArmouredSafeConfig, AddArmouredSafeComponent, ArmouredSafeBehaviour>();
}

}  // namespace Pevrane
