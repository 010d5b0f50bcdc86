#pragma once

#include "core/entities/listener_entity.h"
#include "engine/math/layer.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

/// Marks a level that teaches: each start of play begins its tutorial at the first step.
class EnableTutorial final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<EnableTutorial>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

private:
    void Init(Contexts& contexts);

    Contexts* _contexts = nullptr;
    MetaListener _listener;
};

/// Moves the tutorial to its step when anything enters it, once.
class TutorialTrigger final : public Behaviour {
public:
    static void Describe(Description<TutorialTrigger>& type);

    void OnTriggerBegin(Collider& other) override;

    TutorialState dstState = TutorialState::Done;

private:
    Contexts* _contexts = nullptr;
};

/// Moves the tutorial to its step when something of the layers enters it, once.
class TutorialLayerTrigger final : public Behaviour {
public:
    static void Describe(Description<TutorialLayerTrigger>& type);

    void OnTriggerBegin(Collider& other) override;

    TutorialState dstState = TutorialState::Done;
    LayerMask layers;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Pevrane
