/*
 * Makes the enemies' linkers, views and configs known to the type registry, feature by feature, in
 * a single call. A new type of this kind has to be added to one of the lists before the registry
 * can know it.
 */
#include "enemies/enemy_types.h"

#include "enemies/armour/armour_behaviours.h"
#include "enemies/boss/boss_config.h"
#include "enemies/boss/boss_paths.h"
#include "enemies/boss/boss_stage.h"
#include "enemies/boss/boss_views.h"
#include "enemies/enemy_linkers.h"
#include "enemies/hostage/hostage_config.h"
#include "enemies/hostage/hostage_views.h"
#include "enemies/ragdoll/get_up.h"
#include "enemies/ragdoll/ragdoll_behaviour.h"
#include "enemies/turret/turret_head.h"
#include "enemies/turret/turret_linkers.h"
#include "enemies/turret/turret_ragdoll.h"
#include "enemies/views/collision_test.h"
#include "enemies/views/enemy_animation.h"
#include "enemies/views/enemy_looks.h"
#include "enemies/views/enemy_sounds.h"
#include "enemies/views/off_screen_indicator.h"

namespace Pevrane {

void RegisterEnemyTypes(TypeRegistry& types) {
    // The flag markers stand here with the runner, which also insists on an agent, and the sumo
    // resistance, which takes its value from the config.
    types.Add<AddEnemyComponent, AddEnemyGroupComponent, AddRunnerComponent, AddShooterComponent,
              AddEnemyAbductorComponent, AddHiddenComponent, AddCustomRotationComponent, AddGrabInstantKillComponent,
              AddPushableComponent, AddSumoComponent, AddSumoResistanceComponent, AddArmouredComponent>();
    // Those of enemy_linkers.h in this list write a value, a link or an agent to the entity
    // instead of a bare flag.
    types.Add<AddEnemyGroupIdComponent, AddEnemyIdComponent, AddAwakeTimestampComponent, AddNavAgentComponent,
              AddHitResistanceComponent, AddHostageTakenComponent, AddHiddenEnemyGroupsComponent, AddArmourComponent>();

    types.Add<AddTurretComponent, AddTurretHeadComponent, TurretHeadBehaviour, TurretRagdollBehaviour,
              TurretRendererBehaviour>();
    types.Add<EnableOnArmourRemoval, SetRotationOnArmourRemoved>();
    types.Add<RagdollBehaviour, RagdollGetUpBehaviour, GetUpAfterGrabBehaviour>();
    types.Add<EnemyAnimationBehaviour, EnemySumoAnimationBehaviour, EnemyShooterAnimationBehaviour>();
    // EnemyRenderBehaviour is registered for use on its own, although MechRenderBehaviour below
    // derives from it.
    types.Add<EnemyRenderBehaviour, SumoRendererBehaviour, EnemyGroupBehaviour>();
    types.Add<EnemySoundBehaviour, EnemyHitSoundBehaviour, OffScreenIndicator, CollisionTest>();

    // BossStageView is left out because it is abstract and no object can be made from it; its
    // three concrete views stand in its place. BossConfig is optional for a boss, since the
    // immunity system falls back to its defaults.
    types.Add<BossConfig, AddBossComponent, BossHealthBar, DisableOnBoss, DoorBossBehaviour>();
    types.Add<BossHelicopterAnimationBehaviour, BossTankAnimationBehaviour, MechRenderBehaviour>();
    types.Add<BossPathBehaviour, BossSimplePathBehaviour, TankLookAtPathBehaviour, TankLookAtPlayerBehaviour>();
    types.Add<HostageConfig, AddHostageComponent, HostageAnimationBehaviour, EnemyAbductorAnimationBehaviour>();
    types.Add<AbductorAndHostageBehaviour, AimAtCameraBehaviour>();
}

}  // namespace Pevrane
