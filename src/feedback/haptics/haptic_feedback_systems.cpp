/*
 * Connects events of the game to the haptic service. The fixed step feature subscribes to entity
 * groups and plays a pulse from within their callbacks, while the variable step feature loads the
 * player's switch and reacts to the result of a level. The time of the last knock is kept in the
 * meta context, where it spaces out the knocks that follow.
 */
#include "feedback/haptics/haptic_feedback_systems.h"

#include <algorithm>

#include "common/storage/storage_service.h"
#include "core/loop/systems.h"
#include "engine/physics/rigidbody.h"
#include "feedback/haptics/haptic_feedback_service.h"
#include "feedback/haptics/haptic_settings.h"

namespace Pevrane {
namespace {

// A missing body or a disabled entity counts as standing still, so the other party alone decides
// how hard the knock is. The component is checked before its pointer is read.
float SpeedOf(const GameEntity& entity) {
    if (!entity.isEnabled() || !entity.hasRigidBody() || !entity.rigidBody().value) return 0;
    return Length(entity.rigidBody().value->Velocity());
}

/// Listens to the groups rather than collecting, so that a pulse comes at the moment of the deed, whatever the state.
class HapticEventsSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<HapticEventsSystem>& type) {
        InjectAll(type, &HapticEventsSystem::_haptics, &HapticEventsSystem::_config, &HapticEventsSystem::_timer);
    }

    void Initialize() override {
        _contexts.input.GetGroup(InputMatcher::Swipe).OnEntityAdded(this, [this](InputEntity&) {
            _haptics->Burst(_config->swipeBurst);
        });
        _contexts.input.GetGroup(InputMatcher::Collision).OnEntityAdded(this, &HapticEventsSystem::OnCollision);
        _contexts.game.GetGroup(GameMatcher::Grabbed).OnEntityAdded(this, [this](GameEntity&) {
            _haptics->Haptic(_config->grab);
        });
        _contexts.game.GetGroup(GameMatcher::FrenzyUsed).OnEntityAdded(this, [this](GameEntity&) {
            _haptics->Burst(_config->frenzyBurst);
        });
        // The blast is felt when the Exploding component goes, not when it is added.
        _contexts.game.GetGroup(GameMatcher::Exploding).OnEntityRemoved(this, [this](GameEntity&) {
            _haptics->Burst(_config->explodingBarrel);
        });
    }

private:
    // Plays one transient for a contact, if enough time has passed since the last one and the
    // faster party is fast enough.
    void OnCollision(InputEntity& contact) {
        const CollisionHaptic& collision = _config->collision;
        MetaContext& meta = _contexts.meta;
        const float now = _timer->SimulationTime();
        // One time is shared by all bodies, so a felt knock also holds back those of others. The
        // first knock passes because no time has been stored yet.
        if (meta.hasLastHaptic() && now - meta.lastHaptic().time < collision.minDelay) return;
        const CollisionComponent& parties = contact.collision();
        const float a = parties.detectorEntity ? SpeedOf(*parties.detectorEntity) : 0;
        const float b = parties.colliderEntity ? SpeedOf(*parties.colliderEntity) : 0;
        const float intensity = collision.GetIntenstity(std::max(a, b));
        // Leaves before the time is stored, so a knock too slow to feel does not delay the next
        // one.
        if (intensity == 0) return;
        const float span = collision.maxIntensity - collision.minIntensity;
        // The share of the intensity range that this knock reaches, used to scale sharpness. With
        // intensities 0.2 to 1, a knock of 0.6 gives 0.5, so a sharpness of 0.8 is played as 0.4.
        // An empty range gives 0 instead of dividing by zero.
        const float c = span == 0 ? 0 : std::clamp((intensity - collision.minIntensity) / span, 0.0f, 1.0f);
        _haptics->Transient(intensity, collision.sharpness * c);
        meta.ReplaceLastHaptic(now);
    }

    // These pointers are null until injection fills them through Describe, so a constructor could
    // not use them.
    IHapticFeedbackService* _haptics = nullptr;
    const HapticFeedbackConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class HapticFeedbackOnStageEndSystem final : public MetaReaction {
public:
    explicit HapticFeedbackOnStageEndSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameResult) {}
    static void Describe(Description<HapticFeedbackOnStageEndSystem>& type) {
        type.Inject(&HapticFeedbackOnStageEndSystem::_haptics);
    }

private:
    // React reads the result without checking, so an entity that lacks the component has to be
    // dropped here.
    bool Filter(MetaEntity& entity) override { return entity.hasGameResult(); }

    void React(MetaEntity& entity) override {
        switch (entity.gameResult().value) {
            case GameResult::Failure: _haptics->Haptic(HapticFeedbcakType::Failure); break;
            case GameResult::Success: _haptics->Haptic(HapticFeedbcakType::Success); break;
            case GameResult::None: break;
        }
    }

    IHapticFeedbackService* _haptics = nullptr;
};

class InitHapticFeedbackSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<InitHapticFeedbackSystem>& type) {
        type.Inject(&InitHapticFeedbackSystem::_storage);
    }

    // The services look only at the meta flag, so without this copy the stored choice would not
    // reach them at the start. Later changes are written to both places by ToggleHapticButton.
    void Initialize() override { _contexts.meta.isHapticDisabled(_storage->GetBool(HapticKeys::disabled)); }

private:
    const Common::IStorageService* _storage = nullptr;
};

}  // namespace

HapticFeedbackFixedStepSystem::HapticFeedbackFixedStepSystem(Contexts& contexts) {
    AddAll<HapticEventsSystem>(contexts);
}

HapticFeedbackVariableStepSystem::HapticFeedbackVariableStepSystem(Contexts& contexts) {
    AddAll<HapticFeedbackOnStageEndSystem, InitHapticFeedbackSystem>(contexts);
}

}  // namespace Pevrane
