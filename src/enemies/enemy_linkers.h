#pragma once

#include "core/entities/processors.h"
#include "player/path/path_linkers.h"

namespace Pevrane {

class EnemyConfig;

class AddEnemyComponent final : public FlagProcessor<&GameEntity::isEnemy> {};
class AddEnemyGroupComponent final : public FlagProcessor<&GameEntity::isEnemyGroup> {};
class AddShooterComponent final : public FlagProcessor<&GameEntity::isShooter> {};
class AddEnemyAbductorComponent final : public FlagProcessor<&GameEntity::isEnemyAbductor> {};
class AddHiddenComponent final : public FlagProcessor<&GameEntity::isHidden> {};
class AddCustomRotationComponent final : public FlagProcessor<&GameEntity::isCustomRotation> {};
class AddGrabInstantKillComponent final : public FlagProcessor<&GameEntity::isGrabInstantKill> {};
class AddPushableComponent final : public FlagProcessor<&GameEntity::isPushable> {};
class AddSumoComponent final : public FlagProcessor<&GameEntity::isSumo> {};

/// Refuses an object that has no agent to run with.
class AddRunnerComponent final : public AutoProcessor {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
};

class AddSumoResistanceComponent final : public AutoProcessor {
public:
    static void Describe(Description<AddSumoResistanceComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;

private:
    const EnemyConfig* _config = nullptr;
};

/// The group is the nearest linked object above this one.
class AddEnemyGroupIdComponent final : public Linker {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
};

/// Names the enemy that owns a gun, a piece of armour or another part.
class AddEnemyIdComponent final : public Linker {
public:
    static void Describe(Description<AddEnemyIdComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;

    Ref<SceneObjectEntity> enemyGoe;
};

/// On a group, delays the waking of its enemies. A shooter with one aims at the player from the start.
class AddAwakeTimestampComponent final : public Linker {
public:
    static void Describe(Description<AddAwakeTimestampComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;

    float awakeDelay = 0;  ///< real seconds
};

class AddNavAgentComponent final : public Linker {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;
};

class AddHitResistanceComponent final : public Linker {
public:
    static void Describe(Description<AddHitResistanceComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;

    int resistance = 1;  ///< hits that kill it
};

class AddHostageTakenComponent final : public Linker {
public:
    static void Describe(Description<AddHostageTakenComponent>& type);

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) override;

    Ref<SceneObjectEntity> hostageGoe;
    float timeToKill = 5;  ///< seconds
};

/// On a checkpoint: the groups that reaching it reveals.
class AddHiddenEnemyGroupsComponent final : public EnemyGroupsLinker {
public:
    static void Describe(Description<AddHiddenEnemyGroupsComponent>& type);

    Links enemyGroups;

private:
    const Links& Listed() const override { return enemyGroups; }
    void Add(GameEntity& checkpoint, const Groups& groups) override { checkpoint.AddHiddenEnemyGroups(groups); }
};

}  // namespace Pevrane
