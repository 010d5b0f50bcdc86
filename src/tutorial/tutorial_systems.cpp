/*
 * Moves the tutorial on when enemies, grabs and holds change, and gives frenzy when its step
 * begins. In each reaction a matcher collects changed entities, Filter drops those that do not
 * count, and Execute reads the tutorial's state afresh before replacing it. Execute ignores the
 * entities themselves, so several in one batch act as one. The reactions meet only in that shared
 * state, and none of them creates a tutorial where there is none.
 */
#include "tutorial/tutorial_systems.h"

#include "core/loop/systems.h"
#include "tutorial/tutorial_patience.h"

namespace Pevrane {
namespace {

// True in every state but GameOver, so not in Gameplay alone.
bool IsOutsideGameOver(const Contexts& contexts) {
    return StateOf(contexts) != GameState::GameOver;
}

/// A kill ends any step but those that wait for a grab or for the turret's head.
class TutorialDoneSystem final : public GameReaction {
public:
    explicit TutorialDoneSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Enemy.Removed()) {}

private:
    // Any loss of Enemy counts; nothing is read from the entity, which may already be gone.
    bool Filter(GameEntity&) override { return true; }

    void Execute(GameEntities) override {
        GameContext& game = _contexts.game;
        if (!game.hasTutorial() || !IsOutsideGameOver(_contexts)) return;
        const TutorialState state = game.tutorial().state;
        // These steps are left to the grab and turret systems below, and Done here would cut them
        // short. A kill in GrabMove or GrabThrow, by contrast, does end the tutorial.
        if (state == TutorialState::Grab || state == TutorialState::EnemyTurret ||
            state == TutorialState::EnemyTurretShoot) {
            return;
        }
        game.ReplaceTutorial(TutorialState::Done);
    }
};

class TutorialGiveFrenzySystem final : public GameReaction {
public:
    explicit TutorialGiveFrenzySystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Tutorial) {}

private:
    bool Filter(GameEntity& entity) override {
        // The tutorial may have been removed since the change was collected, so its presence is
        // tested before its state is read.
        return entity.hasTutorial() && entity.tutorial().state == TutorialState::Frenzy;
    }
    // The level is set and not added to, so entering Frenzy twice still leaves 1.
    void Execute(GameEntities) override { _contexts.game.ReplaceFrenzyLevel(1); }
};

class TutorialGrabMoveSystem final : public GameReaction {
public:
    explicit TutorialGrabMoveSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Grabbed) {}

private:
    // An entity that has been let go before the reaction runs no longer counts.
    bool Filter(GameEntity& entity) override { return entity.isGrabbed(); }

    void Execute(GameEntities) override {
        GameContext& game = _contexts.game;
        if (game.hasTutorial() && game.tutorial().state == TutorialState::Grab) {
            game.ReplaceTutorial(TutorialState::GrabMove);
        }
    }
};

class TutorialTurretNoneSystem final : public GameReaction {
public:
    explicit TutorialTurretNoneSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::HoldForce) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isHoldForce(); }

    void Execute(GameEntities) override {
        GameContext& game = _contexts.game;
        // Only EnemyTurret moves on, so a second hold in EnemyTurretShoot, or one in another step,
        // changes nothing.
        if (game.hasTutorial() && IsOutsideGameOver(_contexts) && game.tutorial().state == TutorialState::EnemyTurret) {
            game.ReplaceTutorial(TutorialState::EnemyTurretShoot);
        }
    }
};

class TutorialTurretDoneSystem final : public GameReaction {
public:
    explicit TutorialTurretDoneSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Hold.Removed()) {}

private:
    // The entity must still be alive, not be held again and be a turret, so letting go of
    // something else does not end the step. Being enabled is tested first, before anything else is
    // asked of it.
    bool Filter(GameEntity& entity) override { return entity.isEnabled() && !entity.isHold() && entity.isTurret(); }

    void Execute(GameEntities) override {
        GameContext& game = _contexts.game;
        if (!game.hasTutorial() || !IsOutsideGameOver(_contexts)) return;
        const TutorialState state = game.tutorial().state;
        // EnemyTurret is accepted too, so a release ends the lesson even if the state has not
        // reached EnemyTurretShoot.
        if (state == TutorialState::EnemyTurret || state == TutorialState::EnemyTurretShoot) {
            game.ReplaceTutorial(TutorialState::Done);
        }
    }
};

}  // namespace

TutorialSystems::TutorialSystems(Contexts& contexts) {
    // A system runs only if it is listed here. TutorialPatienceSystem is the one that works in
    // steps and not as a reaction.
    AddAll<TutorialDoneSystem, TutorialGiveFrenzySystem, TutorialGrabMoveSystem, TutorialTurretNoneSystem,
           TutorialTurretDoneSystem, TutorialPatienceSystem>(contexts);
}

}  // namespace Pevrane
