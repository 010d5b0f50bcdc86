#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

class AddAutoPathComponent final : public Linker {
public:
    static void Describe(Description<AddAutoPathComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override;
};

class AddAutoPathCPComponent final : public FlagLinker<&GameEntity::isAutoPathCP> {};
class AddStartingAutoPathCPComponent final : public FlagLinker<&GameEntity::isStartingAutoPathCP> {};
class AddReusableComponent final : public FlagLinker<&GameEntity::isReusable> {};
class AddRevertSpeedComponent final : public FlagLinker<&GameEntity::isRevertSpeed> {};

/// The stop ends by a duration or with the death of enemy groups. With neither linker beside it, it is for good.
class AddStopPlayerCPComponent final : public FlagLinker<&GameEntity::isStopPlayerCP> {
public:
    static void Describe(Description<AddStopPlayerCPComponent>& type);
};

class AddChangePlayerSpeedComponent final : public Linker {
public:
    static void Describe(Description<AddChangePlayerSpeedComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override {
        link.Entity()->AddChangePlayerSpeed(timeScale);
    }

    float timeScale = 1;  ///< times the path's own speed
};

class AddDelayComponent final : public Linker {
public:
    static void Describe(Description<AddDelayComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddDelay(delay); }

    float delay = 0;  ///< seconds from the last enemy's death to moving on
};

class AddDurationComponent final : public Linker {
public:
    static void Describe(Description<AddDurationComponent>& type);

    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { link.Entity()->AddDuration(duration); }

    float duration = 0;  ///< seconds that the player stands
};

/// Gives a checkpoint the entities of some enemy groups, a frame after its own was made, when they have theirs.
class EnemyGroupsLinker : public EntityView {
protected:
    using Links = std::vector<Ref<SceneObjectEntity>>;
    using Groups = std::vector<Ref<GameEntity>>;

private:
    virtual const Links& Listed() const = 0;
    virtual void Add(GameEntity& checkpoint, const Groups& groups) = 0;

    void OnLinked(GameEntity&) final;
    Routine AddNextFrame();
};

class AddKillEnemyGroupsComponent final : public EnemyGroupsLinker {
public:
    static void Describe(Description<AddKillEnemyGroupsComponent>& type);

    Links enemyGroupsToKill;

private:
    const Links& Listed() const override { return enemyGroupsToKill; }
    void Add(GameEntity& checkpoint, const Groups& groups) override { checkpoint.AddKillEnemyGroups(groups); }
};

class AddAwakeEnemyGroupsComponent final : public EnemyGroupsLinker {
public:
    static void Describe(Description<AddAwakeEnemyGroupsComponent>& type);

    Links enemyGroupsToAwake;

private:
    const Links& Listed() const override { return enemyGroupsToAwake; }
    void Add(GameEntity& checkpoint, const Groups& groups) override { checkpoint.AddAwakeEnemyGroups(groups); }
};

/// Switches a piece of ground on or off when its checkpoint is reached.
class TemporaryGroundCollider final : public EntityView, public IAnyReachedListener {
public:
    static void Describe(Description<TemporaryGroundCollider>& type);

    void OnAnyReached(GameEntity& entity) override;

    Ref<SceneObject> groundCollider;
    bool activateOnReached = false;

private:
    void OnLinked(GameEntity& entity) override { entity.AddAnyReachedListener(this); }
};

}  // namespace Pevrane
