/*
 * Enters the player's records, linkers and behaviours in the registry that it is given, grouped by
 * area: tuning, entity and body, path, camera, and presentation. Systems that a feature adds for
 * itself, such as those of PlayerFixedSystems, are not entered here.
 */
#include "player/player_types.h"

#include "player/camera/camera_aim_target.h"
#include "player/camera/camera_checkpoints.h"
#include "player/camera/camera_config.h"
#include "player/camera/camera_rig.h"
#include "player/camera/camera_roll.h"
#include "player/path/path_linkers.h"
#include "player/physics/body_followers.h"
#include "player/player_config.h"
#include "player/player_linkers.h"
#include "player/presentation/hands.h"
#include "player/presentation/player_views.h"

namespace Pevrane {

void RegisterPlayerTypes(TypeRegistry& types) {
    // ReviveConfig and AutoMovementConfig are left out because they are plain parts of
    // PlayerConfig, not records.
    types.Add<PlayerConfig, CameraConfig, NoGravityConfig>();
    types.Add<AddPlayerComponent, AddFriendlyComponent, AddNoGravityComponent, AddColliderComponent,
              AddRigidBodyComponent, InterpolateRigidBody>();
    types.Add<AddAutoPathComponent, AddAutoPathCPComponent, AddStartingAutoPathCPComponent, AddStopPlayerCPComponent,
              AddReusableComponent, AddRevertSpeedComponent, AddChangePlayerSpeedComponent, AddDelayComponent,
              AddDurationComponent, AddKillEnemyGroupsComponent, AddAwakeEnemyGroupsComponent,
              TemporaryGroundCollider>();
    types.Add<AddCameraCPComponent, AddSnapPositionComponent, AddLeanCameraComponent, CameraControlPointManager,
              WaypointCameraCheckpoints>();
    types
        .Add<AddMainCameraEntity, CameraHardPosition, CameraAimTarget, LeanCameraBehaviour, NoGravityCameraBehaviour>();
    // HandUpgradeParticle has no members of its own, but HandsAnimationBehaviour finds the
    // upgrade's particle systems by it.
    types.Add<HandsAnimationBehaviour, HandsRotationBehaviour, HandUpgradeParticle, PlayerAnimationBehaviour,
              PlayerSoundBehaviour, KeyboardMovementSystem>();
}

}  // namespace Pevrane
