/*
 * Runs a swipe from the press of the finger to the push on its targets, as a chain of systems that
 * talk through the contexts. A press empties the target set and raises the swipe flag. A stroke is
 * then handled by at most one of two detectors, which lays a corridor, gathers entities from it
 * and writes the cast to the swipe's entity. That write triggers the push, which picks one
 * treatment for each target, starts the visual effect and reports the event. The chain depends on
 * the systems being listed in that order.
 */
#include "force/swipe/force_swipe_systems.h"

#include "core/combat/enemy_config.h"
#include "core/combat/harm.h"
#include "core/combat/owner.h"
#include "core/combat/projectiles.h"
#include "core/combat/pushes.h"
#include "core/contacts/hit_buffer.h"
#include "core/input/camera_service.h"
#include "core/levels/level_service.h"
#include "core/state/game_state_reactions.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "force/power_object.h"
#include "force/swipe/corridor.h"
#include "force/swipe/force_swipe_config.h"
#include "force/targets.h"
#include "publisher/analytics/analytics_service.h"

namespace Pevrane {
namespace {

/// A finger has been put down in this level, and the player obeys it.
bool IsReadyToSwipe(const GameContext& game) {
    // ResetForceSwipeSystem sets the first two, so they hold once a press has come during play.
    // The player's entity is dereferenced last, after isPlayer() has shown that there is one.
    return game.hasSwipeablesAffectedByForce() && game.isForceSwipe() && game.isPlayer() &&
           !game.playerEntity()->isUncontrolled();
}

// Requests the effect on entry into the main menu rather than at the first stroke, and keeps hold
// of it between levels.
class InstantiateForceSwipeSystem final : public EnterGameStateSystem {
public:
    using Self = InstantiateForceSwipeSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_scenes); }

    explicit InstantiateForceSwipeSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

private:
    void OnEnter(GameState) override { _visualization.Renew(*_scenes, _config->visualizationTemplate); }

    const ForceSwipeConfig* _config = nullptr;
    SceneManager* _scenes = nullptr;
    PowerObject _visualization;
};

// Starts a press with no targets. The detectors add to the set they find, so without this the
// targets of an earlier stroke would be pushed again.
class ResetForceSwipeSystem final : public InputReaction {
public:
    explicit ResetForceSwipeSystem(Contexts& contexts) : Reaction(contexts, InputMatcher::Pressed) {}

private:
    // The finger may be up again: in slow motion a whole stroke fits between two steps.
    bool Filter(InputEntity& entity) override { return entity.isScreenInput(); }

    void Execute(InputEntities) override {
        if (!IsGameplay(_contexts)) return;
        _contexts.game.ReplaceSwipeablesAffectedByForce(_none);
        // Must be set before a cast: Cast dereferences the entity behind this flag, and
        // IsReadyToSwipe tests the flag first.
        _contexts.game.isForceSwipe(true);
    }

    const GameEntitySet _none;
};

/// What the two ways of laying a corridor share.
class DetectSwipeableSystem : public InputReaction {
public:
    using Self = DetectSwipeableSystem;
    static void Describe(Description<Self>& type) { InjectAll(type, &Self::_config, &Self::_physics, &Self::_camera); }

    explicit DetectSwipeableSystem(Contexts& contexts) : Reaction(contexts, InputMatcher::Swipe) {}

protected:
    // The two answers exclude each other, as they test isForceStartFromPlayer in opposite senses,
    // so a stroke is cast at most once. With a confirmed grab the continuous detector declines
    // too.
    virtual bool IsInCharge() const = 0;
    // Called when the player is known to exist and to be under control. An implementation has to
    // end in Cast, because that is what sets off the push.
    virtual void DetectSwipeables(const InputEntity& stroke) = 0;

    Vector3 PlayerPosition() const { return BodyOf(*_contexts.game.playerEntity()).Position(); }

    /// Up the screen is away from the camera.
    Vector3 WorldDirection(const InputEntity& stroke) const {
        const Vector2 onScreen = stroke.swipe().direction;
        // A stroke of (3, 4) becomes (0.6, 0, 0.8) in the camera's space and is then turned into
        // the world. Nothing here levels the result; the continuous detector projects it on the
        // ground itself.
        return _camera->TransformDirection(Normalized(Vector3(onScreen.x, 0, onScreen.y)));
    }

    /// The metres that the force gets, of the most it may.
    float Reach(Vector3 origin, Vector3 direction, float most) const {
        // With `most` at 10 and a wall 4 metres off, this gives 4; with nothing in the way, 10.
        const auto block = _physics->CastRay({origin, direction}, most, _config->forceBlockLayer);
        return block ? block->distance : most;
    }

    /// Adds the entity of each collider in the corridor that counts to the stroke's targets.
    template <class Counts>
    void DetectSwipeablesInSphereCast(const Corridor& corridor, float radius, HitBuffer<CastHit>& buffer,
                                      Counts counts) {
        GameContext& game = _contexts.game;
        // Works on a copy that begins with the targets already gathered, then puts the whole set
        // back. An entity with several colliders in the corridor still enters once, since Add
        // ignores duplicates.
        _targets = game.swipeablesAffectedByForce().collection;
        for (const CastHit& hit : buffer.Kept(_physics->CastSphereAll(
                 {corridor.start, corridor.Direction()}, radius, corridor.Span(), buffer, _config->swipeableLayer))) {
            GameEntity& entity = EntityWith(*hit.collider);
            if (counts(entity, *hit.collider)) _targets.Add(&entity);
        }
        game.ReplaceSwipeablesAffectedByForce(_targets);
    }

    // Hands the stroke on: the direction goes to PushSwipeableSystem, which reacts to
    // ForceSwipeCasted, and the two points go to ForceVisualizationBehaviour. It happens even when
    // no target was found, so an empty swipe still shows.
    void Cast(const Corridor& corridor, Vector3 direction) {
        GameEntity& swipe = *_contexts.game.forceSwipeEntity();
        swipe.ReplaceForceSwipeCasted(direction);
        swipe.ReplaceOriginPoint(corridor.start);
        swipe.ReplaceEndPoint(corridor.end);
    }

    const ForceSwipeConfig* _config = nullptr;
    PhysicsWorld* _physics = nullptr;

private:
    void Execute(InputEntities) final {
        // IsReadyToSwipe has to pass before DetectSwipeables, which reads the player's body
        // without further tests.
        if (IsInCharge() && IsReadyToSwipe(_contexts.game) && !_contexts.meta.isReviveRequest()) {
            DetectSwipeables(*_contexts.input.swipeEntity());
        }
    }

    const CameraService* _camera = nullptr;
    GameEntitySet _targets;
};

/// Lays the corridor through the nearest thing that the finger passed over, or else where the stroke began.
class DetectSwipeableContinuousSystem final : public DetectSwipeableSystem {
public:
    using DetectSwipeableSystem::DetectSwipeableSystem;

private:
    struct ForceOrigin {
        Vector3 point;
        Vector3 groundNormal;
    };

    bool IsInCharge() const override { return !_config->isForceStartFromPlayer && !_contexts.game.isConfirmedGrab(); }

    void DetectSwipeables(const InputEntity& stroke) override {
        const auto [origin, groundNormal] = GetForceOrigin(stroke);
        // Projection lays the corridor along a slope instead of into it. It also shortens the
        // vector when the stroke points partly into the ground, and the result is not brought back
        // to unit length.
        const Vector3 direction = ProjectOnPlane(WorldDirection(stroke), groundNormal);
        const Corridor whole{origin - direction * Reach(origin, -direction, _config->backwardAdditiveDistance),
                             origin + direction * Reach(origin, direction, _config->forceRange)};
        // Scaled like the corridor, so the number of steps stays the same: a reach of 10 with a
        // direction of length 0.8 spans 8 metres, and a step of 0.5 becomes 0.4, which is 20 steps
        // either way.
        const float step = _config->rangeResolutionDistance * Length(direction);
        // With the player at x = 0, a range of 5 and a step of 1, a corridor from 3 to 9 keeps its
        // start, while its end walks 9, 8, 7, 6 and stops at 5.
        const Corridor corridor = whole.KeptWithin(PlayerPosition(), _config->playerRange, step);

        DetectSwipeablesInSphereCast(corridor, ForceRadius(corridor.Direction()), _swipeForceHits,
                                     [this](const GameEntity& entity, const Collider& collider) {
                                         // Sight comes last because it costs a line cast, which
                                         // the two flags often spare.
                                         return entity.isSwipeable() && !entity.isSwipeResistant() &&
                                                IsInSight(collider);
                                     });
        // The push follows the stroke and not corridor.Direction(), which can differ after both
        // ends have been drawn in to the rim.
        Cast(corridor, direction);
    }

    ForceOrigin GetForceOrigin(const InputEntity& stroke) {
        const std::optional<Vector3> aimedAt = OriginFromColliders();
        const Vector3 raw = aimedAt ? *aimedAt : OriginFromCamera(stroke);
        // The probe starts half a metre above the point and is 2 long, so it finds ground down to
        // 1.5 metres below it. A point 1.6 above the floor misses, and the player's height serves
        // instead.
        const auto ground = _physics->CastRay({raw + _groundCheckOffset, -Axis::up}, 2, _config->groundLayer);
        const float floor = ground ? ground->point.y : PlayerPosition().y;
        return {{raw.x, floor + _config->forceHeightPosition, raw.z}, ground ? ground->normal : Axis::up};
    }

    /// Empties the aim assist's queue.
    std::optional<Vector3> OriginFromColliders() {
        if (!_contexts.input.hasScrencast()) return {};
        ScreencastQueue& queue = _contexts.input.screncast().queue;
        const Vector3 player = _contexts.game.playerEntity()->transform().instance->Position();
        std::optional<Vector3> nearest;
        for (const ScreencastEntry& entry : queue) {
            // A collider may have gone, or its entity's life ended, since the finger passed over
            // it.
            if (!entry.collider || !entry.collider->IsLive()) continue;
            const Vector3 position = entry.collider->GetTransform().Position();
            // Squared lengths order the same as lengths. On a tie the older entry stays.
            if (!nearest || LengthSquared(position - player) < LengthSquared(*nearest - player)) nearest = position;
        }
        // Also drops entries that were not chosen, so that the next stroke cannot start from what
        // this one passed over.
        queue.Clear();
        return nearest;
    }

    Vector3 OriginFromCamera(const InputEntity& stroke) const {
        const Ray ray = MainCamera().ScreenPointToRay(Vector2(stroke.previousPosition().value));
        const auto hit = _physics->CastRay(ray, touchRayLength, _config->detectionRaycastLayer, Triggers::Ignore);
        // When the ray meets nothing, a point playerRange along it stands in; GetForceOrigin then
        // replaces its height.
        return hit ? hit->point : ray.At(_config->playerRange);
    }

    float ForceRadius(Vector3 direction) const {
        const Vector3 across = Normalized(Flattened(MainCamera().GetTransform().Right()));
        // Blends by how far the corridor runs across the view, left and right alike. With radii 1
        // and 2 and a corridor at 60 degrees to the across axis, the dot is 0.5 and the radius
        // 1.5.
        return Lerp(_config->forceSwipeRadius.x, _config->forceSwipeRadius.y, std::abs(Dot(direction, across)));
    }

    bool IsInSight(const Collider& collider) const {
        // The small lift keeps the line from starting in the floor when an object's position lies
        // on it.
        return !_physics->CastLine(collider.GetTransform().Position() + _groundOffset, PlayerPosition() + chestOffset,
                                   _config->forceBlockLayer);
    }

    const Camera& MainCamera() const { return *_contexts.meta.mainCamera().camera; }

    static constexpr Vector3 _groundCheckOffset{0, 0.5f, 0};
    static constexpr Vector3 _groundOffset{0, 0.05f, 0};
    HitBuffer<CastHit> _swipeForceHits{"The swipe's corridor", 50};
};

// Lays the corridor from the player outward. Unlike the continuous way it has no part behind the
// origin, no limit by playerRange, one fixed radius and no sight test, and it takes bullets and
// enemies even if they are not marked swipeable.
class DetectSwipeableFromPlayerSystem final : public DetectSwipeableSystem {
public:
    using DetectSwipeableSystem::DetectSwipeableSystem;

private:
    bool IsInCharge() const override { return _config->isForceStartFromPlayer; }

    void DetectSwipeables(const InputEntity& stroke) override {
        // The player's own height is dropped: at y = 3 with a height setting of 1, the origin lies
        // at y = 1.
        const Vector3 origin = Flattened(PlayerPosition()) + Axis::up * _config->forceHeightPosition;
        const Vector3 direction = WorldDirection(stroke);
        const Corridor corridor{origin, origin + direction * Reach(origin, direction, _config->forceRange)};
        DetectSwipeablesInSphereCast(corridor, _config->forceSwipeRadius.x, _swipeForceHits,
                                     [](const GameEntity& entity, const Collider&) {
                                         return entity.isSwipeable() || entity.isBullet() || entity.isEnemy();
                                     });
        Cast(corridor, direction);
    }

    HitBuffer<CastHit> _swipeForceHits{"The swipe's corridor from the player", 30};
};

class PushSwipeableSystem final : public GameReaction {
public:
    using Self = PushSwipeableSystem;
    static void Describe(Description<Self>& type) {
        InjectAll(type, &Self::_config, &Self::_enemyConfig, &Self::_random, &Self::_time, &Self::_analytics,
                  &Self::_levels);
    }

    explicit PushSwipeableSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::ForceSwipeCasted) {}

private:
    void Execute(GameEntities) override {
        // The detector that starts at the player does not look at the grab, so its stroke is
        // stopped here.
        if (!IsGameplay(_contexts) || !IsReadyToSwipe(_contexts.game) || _contexts.game.isConfirmedGrab()) return;
        PushSwipeables();
        ShowForce();
        AnalyticsEvent();
    }

    void PushSwipeables() {
        const Vector3 direction = _contexts.game.forceSwipeEntity()->forceSwipeCasted().dir;
        for (const Ref<GameEntity>& target : _contexts.game.swipeablesAffectedByForce().collection) {
            // Checked at push time, as a gathered target can have vanished or died since. BodyOf
            // throws without a body, so HasLiveBody must come first.
            if (target && HasLiveBody(*target) && !IsOutOfPlay(*target)) Push(*target, direction);
        }
    }

    void Push(GameEntity& target, Vector3 direction) {
        // Ahead of the branches, so if this uses up the last resistance, Shove sees none and
        // finishes the sumo in the same swipe.
        if (target.isSumo() && target.hasHitResistance()) WearDown(target, _enemyConfig->sumo.swipeDamage);
        if (target.isDestructible()) target.isTornApart(true);

        // The first branch that fits wins, so the order is a ranking: an armoured enemy loses a
        // layer and is neither killed nor moved, and a pushable one is shoved rather than flung.
        if (IsProjectile(target)) {
            // Normalised because a deflection back at the shooter is as long as the distance to
            // it, which would otherwise set the bullet's strength.
            Launch(BodyOf(target), Normalized(Deflection(target, direction)) * _config->forceSwipeAcceleration);
        } else if (target.hasArmoured()) {
            target.isArmourLayerRemovalRequest(true);
        } else if (target.isPushable()) {
            Shove(target, Flattened(direction));
        } else if (target.isTurret()) {
            Stun(target, direction);
        } else if (IsMovedAsRagdoll(target)) {
            if (target.isEnemy()) Kill(target, Alarm::Group);
            Fling(target, Blow(direction) * ragdollShare);
        } else {
            Scatter(target, direction);
        }
    }

    /// Back at the shooter when the stroke points nearly that way.
    Vector3 Deflection(const GameEntity& projectile, Vector3 direction) const {
        const GameEntity& shooter = OwnerOf(projectile);
        if (!_config->isBulletReflected || !shooter.isEnemy() || shooter.isDead()) return direction;
        const Vector3 back = BodyOf(shooter).Position() + chestOffset - BodyOf(projectile).Position();
        // With a threshold of 30, a stroke 20 degrees off the shooter's chest sends the bullet
        // there; at 30 exactly it follows the stroke.
        return Angle(direction, back) < _config->reflectAngleThreshold ? back : direction;
    }

    void Shove(GameEntity& target, Vector3 alongGround) {
        // As an acceleration, this ignores the target's mass.
        BodyOf(target).AddForce(alongGround * _config->forcePushable, ForceMode::Acceleration);
        if (target.hasHealth() && !target.isImmune()) {
            Damage(target, target.hasBoss() ? _enemyConfig->bosses.swipeDamage : 1, HealthFloor::None);
        }
        // Without resistance left, the sumo dies from the shove itself and gets a ragdoll's blow
        // on top.
        if (target.isSumo() && !target.hasHitResistance()) {
            Kill(target, Alarm::Group);
            Fling(target, Blow(alongGround) * ragdollShare);
        }
    }

    void Stun(GameEntity& turret, Vector3 direction) {
        const TurretsConfig& turrets = _enemyConfig->turrets;
        // Counted in scaled time, so slow motion stretches the stun too.
        turret.ReplaceShootInterval(_time->ScaledTime(), turrets.stunAfterSwipeTime);
        Fling(turret, Blow(direction) * turretShare);
        if (turret.hasHealth()) Damage(turret, turrets.swipeDamage, HealthFloor::Zero);
    }

    void Scatter(GameEntity& prop, Vector3 direction) {
        Dislodge(prop);
        const Vector3 blow = Blow(direction);
        const Vector2 factors = _config->accelerationRandomRange;
        // With a strength of 300 and factors from 0.5 to 1.5, a prop gets between 150 and 450
        // newtons.
        BodyOf(prop).AddForce(blow * _random->Range(factors.x, factors.y));
    }

    /// The full strength, lifted and bent a little differently each time.
    Vector3 Blow(Vector3 direction) {
        const Vector2 angles = _config->directionRandomRange;
        const Vector3 noise = AddNoiseOnAngle(*_random, angles.x, angles.y);
        // Offset and noise go in before normalising, so they bend the blow without strengthening
        // it. Direction (1, 0, 0) with offset (0, 1, 0), no noise and strength 50 gives about
        // (35.4, 35.4, 0).
        return Normalized(direction + _config->directionOffset + noise) * _config->forceSwipeAcceleration;
    }

    void ShowForce() {
        // The spawn flag wakes ForceVisualizationBehaviour, which reads the points that Cast has
        // written.
        if (_contexts.game.isForceVisualization()) _contexts.game.forceVisualizationEntity()->isSpawn(true);
    }

    void AnalyticsEvent() {
        // Sent for each cast that gets this far, with or without targets; after 12 completed
        // levels the name is "ForceSwipe:12".
        _analytics->TrackCustomEvent(fmt::format("ForceSwipe:{}", _levels->GetTotalCompletedLevels()));
    }

    static constexpr float ragdollShare = 0.5f;
    static constexpr float turretShare = 0.1f;

    const ForceSwipeConfig* _config = nullptr;
    const EnemyConfig* _enemyConfig = nullptr;
    RandomSource* _random = nullptr;
    const FrameTimer* _time = nullptr;
    IAnalyticsService* _analytics = nullptr;
    const LevelService* _levels = nullptr;
};

}  // namespace

ForceSwipeSystems::ForceSwipeSystems(Contexts& contexts) {
    // Reset precedes the detectors so that a press and its stroke in one step still work, and the
    // push follows them so that it acts on their cast in the same step.
    AddAll<InstantiateForceSwipeSystem, ResetForceSwipeSystem, DetectSwipeableContinuousSystem,
           DetectSwipeableFromPlayerSystem, PushSwipeableSystem>(contexts);
}

}  // namespace Pevrane
