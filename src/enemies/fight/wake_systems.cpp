/*
 * Wakes groups of enemies by contact, at checkpoints or at the start of play, and provokes their
 * members. The systems work through flags and components on the entities: Awake on a group leads
 * AwakeGroupTimestampSystem to add a Timeout, and AwakeEnemiesAfterGroupTimeoutSystem removes it
 * when it is due and wakes the members. An awake enemy then gains Aggro once the player is near,
 * which sets runners walking. Aggro can also travel the other way, from one member to its sleeping
 * group and on to the rest, without waiting for the delay.
 */
#include "enemies/fight/wake_systems.h"

#include "core/combat/enemy_config.h"
#include "core/contacts/contact_systems.h"
#include "core/state/game_state_reactions.h"
#include "enemies/enemy_access.h"

namespace Pevrane {
namespace {

/// The delay is in real time, so neither a pause nor slow motion holds it back.
void StartWakeDelay(GameEntity& group, const FrameTimer& timer) {
    // On a group, awakeTimeStamp holds a length of time, not a moment: a value of 2 at time 10
    // gives a timeout of 12. Without the component the delay is zero. Replacing lets a second call
    // restart the delay of a group that is already waiting.
    group.ReplaceTimeout((group.hasAwakeTimeStamp() ? group.awakeTimeStamp().value : 0) + timer.SimulationTime());
}

void SetFlag(std::span<const Ref<GameEntity>> groups, void (GameEntity::*flag)(bool), bool value) {
    // References that are empty are skipped, so a checkpoint may list groups that no longer exist.
    for (const Ref<GameEntity>& group : groups) {
        if (group) (*group.*flag)(value);
    }
}

class ShowHiddenEnemiesOnCPReachedSystem final : public GameReaction {
public:
    explicit ShowHiddenEnemiesOnCPReachedSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Reached) {}

private:
    bool Filter(GameEntity& entity) override {
        // An auto path checkpoint must be the active one here, while AwakeOnReachCPSystem accepts
        // any that is reached. This system only shows the groups and does not wake them.
        return entity.isReached() && (entity.isCameraCP() || entity.isActiveAutoPathCP()) &&
               entity.hasHiddenEnemyGroups();
    }

    void React(GameEntity& checkpoint) override {
        SetFlag(checkpoint.hiddenEnemyGroups().instances, &GameEntity::isHidden, false);
    }
};

class AwakeEnemyGroupDetectionSystem final : public TriggerReactiveSystem {
public:
    explicit AwakeEnemyGroupDetectionSystem(Contexts& contexts) : TriggerReactiveSystem(contexts) {}

private:
    bool FilterDetectorEntity(GameEntity& entity) override { return entity.isPlayer(); }
    // A group that is already awake is passed over, so a second contact does not touch it.
    bool FilterTriggerEntity(GameEntity& entity) override { return entity.isEnemyGroup() && !entity.isAwake(); }
    void Execute(InputEntity&, GameEntity&, GameEntity& group) override { group.isAwake(true); }
};

class AwakeEnemyGroupOnStartSystem final : public EnterGameStateSystem {
public:
    explicit AwakeEnemyGroupOnStartSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}
    static void Describe(Description<AwakeEnemyGroupOnStartSystem>& type) {
        type.Inject(&AwakeEnemyGroupOnStartSystem::_timer);
    }

private:
    void OnEnter(GameState) override {
        // AwakeGroupTimestampSystem ignores groups that wake outside gameplay, so the delay of
        // those already awake is started here.
        for (GameEntity& group : _groups) {
            if (group.isAwake()) StartWakeDelay(group, *_timer);
        }
        const Ref<GameEntity> start = _contexts.game.activeAutoPathCPEntity();
        if (start && start->hasAwakeEnemyGroups()) {
            // These groups are woken after the loop above, and AwakeGroupTimestampSystem starts
            // their delay when it reacts to the flag.
            SetFlag(start->awakeEnemyGroups().instances, &GameEntity::isAwake, true);
        }
    }

    const GameGroup _groups = _contexts.game.GetGroup(GameMatcher::EnemyGroup);
    const FrameTimer* _timer = nullptr;
};

class AwakeOnReachCPSystem final : public GameReaction {
public:
    explicit AwakeOnReachCPSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Reached) {}

private:
    bool Filter(GameEntity& entity) override {
        return entity.isReached() && (entity.isCameraCP() || entity.isAutoPathCP()) && entity.hasAwakeEnemyGroups();
    }

    void React(GameEntity& checkpoint) override {
        // While there is a tutorial, reaching a checkpoint neither wakes nor shows the groups in
        // this list.
        if (_contexts.game.hasTutorial()) return;
        SetFlag(checkpoint.awakeEnemyGroups().instances, &GameEntity::isAwake, true);
        SetFlag(checkpoint.awakeEnemyGroups().instances, &GameEntity::isHidden, false);
    }
};

class AwakeGroupTimestampSystem final : public GameReaction {
public:
    explicit AwakeGroupTimestampSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Awake) {}
    static void Describe(Description<AwakeGroupTimestampSystem>& type) {
        type.Inject(&AwakeGroupTimestampSystem::_timer);
    }

private:
    void React(GameEntity& entity) override {
        // Single enemies carry Awake too, so the group test keeps them from getting a timeout of
        // their own.
        if (entity.isEnemyGroup() && IsGameplay(_contexts)) StartWakeDelay(entity, *_timer);
    }

    const FrameTimer* _timer = nullptr;
};

class AwakeEnemiesAfterGroupTimeoutSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<AwakeEnemiesAfterGroupTimeoutSystem>& type) {
        type.Inject(&AwakeEnemiesAfterGroupTimeoutSystem::_timer);
    }

private:
    void Step() override {
        for (GameEntity& group : _waitingGroups) {
            // A timeout equal to the current time has run out, so a group without a delay need not
            // wait for the clock to move on.
            if (group.timeout().value > _timer->SimulationTime()) continue;
            // Losing the component takes the group out of _waitingGroups, so its members are woken
            // once for each delay.
            group.RemoveTimeout();
            for (GameEntity& enemy : _enemies) {
                if (GroupOf(enemy).Get() == &group) enemy.isAwake(true);
            }
        }
    }

    const GameGroup _waitingGroups =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::EnemyGroup, GameMatcher::Timeout));
    const GameGroup _enemies = _contexts.game.GetGroup(GameMatcher::Enemy);
    const FrameTimer* _timer = nullptr;
};

class EnemyAggroFromDistanceSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;
    static void Describe(Description<EnemyAggroFromDistanceSystem>& type) {
        type.Inject(&EnemyAggroFromDistanceSystem::_config);
    }

private:
    void Step() override {
        if (!_contexts.game.isPlayer()) return;
        const Vector3 player = BodyPosition(*_contexts.game.playerEntity());
        const float reach = _config->aggroDistance;
        for (GameEntity& enemy : _watching) {
            // With a distance of 8 the limit is 64: an offset of (5, 0, 6) gives 61 and provokes,
            // (6, 0, 6) gives 72 and does not. The enemy then leaves _watching, and since none of
            // these systems clears Aggro, stepping back does not calm it.
            if (LengthSquared(player - BodyPosition(enemy)) < reach * reach) enemy.isAggro(true);
        }
    }

    const GameGroup _watching =
        _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Awake).NoneOf(GameMatcher::Aggro));
    const EnemyConfig* _config = nullptr;
};

class AggroEnemySystem final : public GameReaction {
public:
    explicit AggroEnemySystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Aggro) {}

private:
    /// A grab provokes its victim too, whose agent would walk off with the ragdoll.
    void React(GameEntity& entity) override {
        // Shooters are left out because ShooterFollowPlayerSystem decides when they walk.
        if (entity.isEnemy() && entity.isRunner() && !entity.isGrabbed()) SetWalking(entity, true);
    }
};

/// Provoking one enemy of a sleeping group rouses them all. In a group that is awake, each attacks by itself.
class AggroEnemyGroupSystem final : public GameReaction {
public:
    explicit AggroEnemyGroupSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Aggro) {}
    static void Describe(Description<AggroEnemyGroupSystem>& type) { type.Inject(&AggroEnemyGroupSystem::_config); }

private:
    void React(GameEntity& provoked) override {
        const Ref<GameEntity> group = GroupOf(provoked);
        if (!_config->isGroupAggro || !group || group->isAwake()) return;
        // This has to come before the loop. Each member provoked below sets off this same
        // reaction, which then finds the group awake and returns, so the spread ends after one
        // round.
        group->isAwake(true);
        for (GameEntity& member : _members) {
            if (GroupOf(member) == group) member.isAggro(true);
        }
    }

    const GameGroup _members = _contexts.game.GetGroup(GameMatcher::EnemyGroupId);
    const EnemyConfig* _config = nullptr;
};

}  // namespace

EnemyWakeSystems::EnemyWakeSystems(Contexts& contexts) {
    AddAll<ShowHiddenEnemiesOnCPReachedSystem, AwakeEnemyGroupDetectionSystem, AwakeEnemyGroupOnStartSystem,
           AwakeOnReachCPSystem, AwakeGroupTimestampSystem, AwakeEnemiesAfterGroupTimeoutSystem,
           EnemyAggroFromDistanceSystem, AggroEnemySystem, AggroEnemyGroupSystem>(contexts);
}

}  // namespace Pevrane
