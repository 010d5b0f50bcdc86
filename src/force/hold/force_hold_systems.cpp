/*
 * Runs a hold from the moment the hold force appears until the held things are thrown. The hold
 * force and the hold flag on each entity are the shared state: EndGrabStartHoldSystem clears away
 * the grab, MoveHoldObjectsSystem draws the held bodies to the anchor, and one of five triggers
 * ends the hold through the common ThrowHoldSystem. The setting holdAtInput decides which triggers
 * count. Two more systems create the visual effect on entering gameplay and keep it at the middle
 * of the held things.
 */
#include "force/hold/force_hold_systems.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/owner.h"
#include "core/combat/pushes.h"
#include "core/state/game_state_reactions.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "force/grab/force_grab_config.h"
#include "force/grab/grab_throws.h"
#include "force/hold/force_hold_config.h"
#include "force/power_object.h"
#include "force/targets.h"

namespace Pevrane {
namespace {

/// A turret is carried by its loose head, anything else by its own body.
Rigidbody& HeldBody(const GameEntity& entity) {
    return entity.hasTurretHead() ? *entity.turretHead().instance : BodyOf(entity);
}

/// A head that comes off in the middle of a grab ends the grab: the rest of the cluster is let go, and the head stays.
class EndGrabStartHoldSystem final : public GameReaction {
public:
    using Self = EndGrabStartHoldSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_grabConfig, &Self::_enemyConfig); }

    explicit EndGrabStartHoldSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::HoldForce) {}

private:
    bool Filter(GameEntity& entity) override { return entity.isHoldForce(); }

    void Execute(GameEntities) override {
        // A hold that begins without a confirmed grab has no cluster to let go.
        if (!IsGameplay(_contexts) || !_contexts.game.isConfirmedGrab()) return;
        const Vector3 ahead = ThrowAhead(_contexts);
        const Vector3 eye = _contexts.meta.mainCamera().camera->GetTransform().Position();
        GameEntity& grab = *_contexts.game.confirmedGrabEntity();
        // With the confirmed grab gone, a later lift of the finger no longer sets off the grab's
        // own release systems.
        grab.isConfirmedGrab(false);
        grab.isGrabbedExplosive(false);

        for (GameEntity& entity : _grabbed) {
            // Hold is tested first, so a held thing that also has hit resistance is kept and not
            // set down; it only stops counting as grabbed.
            if (entity.isHold()) {
                entity.isGrabbed(false);
            } else if (entity.hasHitResistance()) {
                ReleaseResistant(entity, LevelView(_contexts), *_grabConfig, *_enemyConfig);
            } else {
                const Vector3 position = entity.transform().instance->Position();
                // No enemy is sought here, unlike on a release: the cluster fans out or flies
                // straight ahead.
                const Vector3 way =
                    _grabConfig->isArcPush ? ArcDirection(position, eye, ahead, _grabConfig->arcAngleFactor) : ahead;
                LetFly(entity, way * _grabConfig->pushAcceleration);
                entity.isGrabbed(false);
            }
        }
    }

    const ForceGrabConfig* _grabConfig = nullptr;
    const EnemyConfig* _enemyConfig = nullptr;
    const GameGroup _grabbed = _contexts.game.GetGroup(GameMatcher::Grabbed);
};

class MoveHoldObjectsSystem final : public GameplaySystem {
public:
    using Self = MoveHoldObjectsSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_timer); }

    using GameplaySystem::GameplaySystem;

private:
    void Step() override {
        if (!_contexts.game.isHoldForce() || !_contexts.input.hasHoldPosition()) return;
        const Vector3 anchor = _contexts.input.holdPosition().value->Position();
        // At 10 metres per second and a step of 0.02 seconds the reach is 0.2 metres. MoveTowards
        // stops at the anchor and does not overshoot.
        const float reach = _config->attractionSpeed * _timer->FixedStep();
        for (GameEntity& entity : _held) {
            Rigidbody& body = HeldBody(entity);
            // Both sides are squared, so a setting of 0.04 means 0.2 metres. The distance is taken
            // before this step's move, so a body brought within range by that move is noted in a
            // later step.
            const bool isThere = LengthSquared(anchor - body.Position()) <= _config->minHoldSqrDistance;
            // The flag stays on even if the anchor moves away again; Throw clears it.
            if (isThere && !entity.isHoldArrive()) entity.isHoldArrive(true);
            body.MovePosition(MoveTowards(body.Position(), anchor, reach));
        }
    }

    const ForceHoldConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
    const GameGroup _held = _contexts.game.GetGroup(GameMatcher::Hold);
};

/// What the five ways of ending a hold share. The held enemies fly at the nearest enemy in view, or else on along the
/// level, and die of it.
template <class E, auto context>
class ThrowHoldSystem : public Reaction<E, context> {
public:
    using Self = ThrowHoldSystem;
    static void Describe(Description<Self>& type) {
        InjectAll(type, &Self::_config, &Self::_grabConfig, &Self::_physics);
    }

protected:
    /// A system that `isByLift` throws only while the finger's lift is the one way to throw.
    ThrowHoldSystem(Contexts& contexts, const EntityTrigger<E>& trigger, bool isByLift)
        : Reaction<E, context>(contexts, trigger), _isByLift(isByLift) {}

    /// Of what was collected.
    virtual bool IsDue(EntitySpan<E>) const { return true; }

private:
    void Execute(EntitySpan<E> entities) final {
        // With holdAtInput on, only the system for the finger's lift gets through; with it off,
        // only the other four do. IsDue is asked last, about the entities that passed Filter.
        if (_config->holdAtInput == _isByLift && IsDue(entities)) Throw(this->_contexts);
    }

    void Throw(Contexts& contexts) {
        if (!IsGameplay(contexts) || !contexts.game.isHoldForce() || !contexts.game.isPlayer()) return;
        // Aimed before the hold flags come off, while FreeEnemies still leaves the held enemies
        // out of the targets.
        const Vector3 direction = Aim(contexts);
        // Clearing the hold force makes the throw happen once: if a second trigger follows in the
        // same step, the check above turns it away.
        contexts.game.isHoldForce(false);
        for (GameEntity& entity : _held) {
            if (entity.isEnemy()) {
                Kill(entity);
                Hurl(entity, direction * _config->pushAcceleration);
            } else {
                // Whatever died while it was held is only let go, and falls.
                Hurl(entity, Vector3(0));
            }
            entity.isHoldArrive(false);
            entity.isHold(false);
        }
    }

    /// From the anchor at the nearest enemy in view.
    Vector3 Aim(const Contexts& contexts) const {
        const Vector3 ahead = ThrowAhead(contexts);
        // Without an anchor there is no point to aim from, so the throw goes straight on.
        if (!_grabConfig->isGrabAssist || !contexts.input.hasHoldPosition()) return ahead;
        const Vector3 player = BodyOf(*contexts.game.playerEntity()).Position();
        const auto chest = FindClosestEnemy(_freeEnemies, player, ahead, *_grabConfig, *_physics);
        // The enemy is picked as seen from the player but aimed at from the anchor, where the held
        // things float. Close to the enemy the two directions can differ widely.
        return chest ? Normalized(*chest - contexts.input.holdPosition().value->Position()) : ahead;
    }

    const bool _isByLift;
    const ForceHoldConfig* _config = nullptr;
    const ForceGrabConfig* _grabConfig = nullptr;
    PhysicsWorld* _physics = nullptr;
    // The base class depends on the template's parameters, so its members are found only through
    // `this->`.
    const GameGroup _held = this->_contexts.game.GetGroup(GameMatcher::Hold);
    const GameGroup _freeEnemies = FreeEnemies(this->_contexts.game);
};

using ThrowOnGame = ThrowHoldSystem<GameEntity, &Contexts::game>;
using ThrowOnInput = ThrowHoldSystem<InputEntity, &Contexts::input>;

class ReleaseHoldObjectsSystem final : public ThrowOnInput {
public:
    explicit ReleaseHoldObjectsSystem(Contexts& contexts)
        : ThrowHoldSystem(contexts, InputMatcher::Pressed.Removed(), true) {}

private:
    // A finger that is down again by the time the reaction runs does not throw.
    bool Filter(InputEntity& entity) override { return entity.isScreenInput() && !entity.isPressed(); }
};

class SwipeHoldObjectsSystem final : public ThrowOnInput {
public:
    explicit SwipeHoldObjectsSystem(Contexts& contexts) : ThrowHoldSystem(contexts, InputMatcher::Swipe, false) {}

private:
    bool Filter(InputEntity& entity) override { return entity.hasSwipe(); }
};

// Throws when a held enemy's gun runs dry. Filter keeps the guns whose owner is held, and IsDue
// wants just one of them at zero or less: with 5 rounds in one and 0 in another, the whole hold
// ends.
class AmmoHoldObjectsSystem final : public ThrowOnGame {
public:
    explicit AmmoHoldObjectsSystem(Contexts& contexts) : ThrowHoldSystem(contexts, GameMatcher::Ammo, false) {}

private:
    bool Filter(GameEntity& entity) override {
        return entity.hasAmmo() && entity.hasEnemyId() && OwnerOf(entity).isHold();
    }
    bool IsDue(GameEntities guns) const override {
        return std::ranges::any_of(guns, [](const GameEntity& gun) { return gun.ammo().value <= 0; });
    }
};

class FrenzyHoldObjectsSystem final : public ThrowOnInput {
public:
    explicit FrenzyHoldObjectsSystem(Contexts& contexts)
        : ThrowHoldSystem(contexts, InputMatcher::FrenzyAttackRequest, false) {}

private:
    bool Filter(InputEntity& entity) override { return entity.isFrenzyAttackRequest(); }
};

class DeadHoldObjectsSystem final : public ThrowOnGame {
public:
    explicit DeadHoldObjectsSystem(Contexts& contexts) : ThrowHoldSystem(contexts, GameMatcher::Dead, false) {}

private:
    // One death ends the hold for all: the other held things are thrown at the same moment.
    bool Filter(GameEntity& entity) override { return entity.isDead() && entity.isHold(); }
};

class InstantiateForceHoldSystem final : public EnterGameStateSystem {
public:
    using Self = InstantiateForceHoldSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_scenes); }

    explicit InstantiateForceHoldSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    // The effect is made anew on each entry to gameplay, which also drops the copy of the last
    // entry.
    void OnEnter(GameState) override { _visualization.Renew(*_scenes, _config->forceHoldVisualizationTemplate); }

    const ForceHoldConfig* _config = nullptr;
    SceneManager* _scenes = nullptr;
    PowerObject _visualization;
};

/// Keeps the effect among the held objects.
class MoveHoldVisualizationSystem final : public GameplaySystem {
public:
    using GameplaySystem::GameplaySystem;

private:
    void Step() override {
        if (!_contexts.game.isHoldVisualization() || !_contexts.game.isHoldForce()) return;
        Vector3 sum(0);
        float count = 0;
        for (const GameEntity& entity : _held) {
            sum += CentreOf(entity);
            ++count;
        }
        // Takes the mean of the centres: two heads at x 0 and x 4 put the effect at x 2. With
        // nothing held it stays where it was, and a division by zero is avoided.
        if (count > 0) _contexts.game.holdVisualizationEntity()->transform().instance->SetPosition(sum / count);
    }

    static Vector3 CentreOf(const GameEntity& entity) {
        // The head is asked for first, as in HeldBody, because it is the part that is drawn to the
        // anchor.
        if (entity.hasTurretHead()) return entity.turretHead().instance->CentreOfMass();
        // The first body stands for the whole ragdoll; at() throws if there is none.
        if (entity.hasRagdoll()) return entity.ragdoll().rigidbodies.at(0)->CentreOfMass();
        return BodyOf(entity).CentreOfMass();
    }

    const GameGroup _held = _contexts.game.GetGroup(GameMatcher::Hold);
};

}  // namespace

ForceHoldSystem::ForceHoldSystem(Contexts& contexts) {
    AddAll<EndGrabStartHoldSystem, MoveHoldObjectsSystem, ReleaseHoldObjectsSystem, SwipeHoldObjectsSystem,
           AmmoHoldObjectsSystem, FrenzyHoldObjectsSystem, DeadHoldObjectsSystem, InstantiateForceHoldSystem,
           MoveHoldVisualizationSystem>(contexts);
}

}  // namespace Pevrane
