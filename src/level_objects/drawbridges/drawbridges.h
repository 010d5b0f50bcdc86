#pragma once

#include "core/entities/processors.h"

namespace Engine {
class TweenAnimation;
}

namespace Pevrane {

class SoundConfig;
class SoundService;

class AddDrawbridgeComponent final : public FlagLinker<&GameEntity::isDrawbridge> {};

/// A bridge that comes down by an animation when its entity is opened.
class AutomaticDrawbridgeBehaviour final : public EntityView, public IOpenedListener {
public:
    static void Describe(Description<AutomaticDrawbridgeBehaviour>& type);

    void OnOpened(GameEntity&) override;

private:
    void OnLinked(GameEntity& entity) override { entity.AddOpenedListener(this); }

    Ref<TweenAnimation> _tweenAnimation;
};

/// A bridge that is knocked down. Its body, at or above this object, is level when its angle about z is 0. A player
/// who enters the trigger before then has it snap down.
class DrawbridgeBehaviour final : public Behaviour {
public:
    static void Describe(Description<DrawbridgeBehaviour>& type);

    void OnCreate() override;
    void OnTriggerBegin(Collider& other) override;

    /// Holds the deck level from now on.
    void Lock();
    bool IsLowered() const { return _isLowered; }

private:
    Ref<Rigidbody> _body;
    bool _isLowered = false;
};

/// A trigger that waits for one linked object, the falling deck.
class DeckTrigger : public Behaviour {
public:
    static void Describe(Description<DeckTrigger>& type);

    void OnTriggerBegin(Collider& other) final;

    Ref<SceneObjectEntity> goe;

private:
    virtual void OnDeckEntered() = 0;
};

/// Placed where the deck comes to rest.
class DrawbridgeOpenTrigger final : public DeckTrigger {
public:
    static void Describe(Description<DrawbridgeOpenTrigger>& type);

    Ref<DrawbridgeBehaviour> drawbridgeBehaviour;

private:
    void OnDeckEntered() override { drawbridgeBehaviour->Lock(); }
};

class DrawBridgeSoundTrigger final : public DeckTrigger {
public:
    static void Describe(Description<DrawBridgeSoundTrigger>& type);

private:
    void OnDeckEntered() override;

    SoundService* _sounds = nullptr;
    const SoundConfig* _soundConfig = nullptr;
};

}  // namespace Pevrane
