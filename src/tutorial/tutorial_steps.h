#pragma once

#include <vector>

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"

namespace Pevrane {

class LevelService;

/// What shows its object in one step of the tutorial, or in all of them.
class TutorialStepView : public Behaviour, public IAnyTutorialListener {
public:
    void OnAnyTutorial(GameEntity&, TutorialState current) override { Apply(current); }

    bool anyStep = false;
    TutorialState state = TutorialState::Done;

protected:
    template <class T>
    static void DescribeStep(Description<T>& type) {
        type.Field("anyStep", &T::anyStep);
        type.Field("state", &T::state);
        type.Inject(&T::Init);
    }

    void Apply(TutorialState current) { Object().SetActive(anyStep || current == state); }

    Contexts* _contexts = nullptr;
    GameListener _listener;
};

/// A hint of a level.
class TutorialStep final : public TutorialStepView, public IAnyCurrentLevelListener {
public:
    static void Describe(Description<TutorialStep>& type) { DescribeStep(type); }

    void OnAnyCurrentLevel(MetaEntity&, int, Ref<LevelConfig>) override;

private:
    friend TutorialStepView;
    void Init(Contexts& contexts);

    MetaListener _levelListener;
};

/// The same for what lasts from level to level: it starts listening again with each start of play.
class TutorialVideoStep final : public TutorialStepView, public IAnyGameStateListener {
public:
    static void Describe(Description<TutorialVideoStep>& type) { DescribeStep(type); }

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

private:
    friend TutorialStepView;
    void Init(Contexts& contexts);

    MetaListener _stateListener;
};

/// Shows its object in some steps, or hides it in them.
class EnableOnTutorial final : public Behaviour, public IAnyTutorialListener {
public:
    static void Describe(Description<EnableOnTutorial>& type);

    void OnAnyTutorial(GameEntity&, TutorialState state) override;
    void OnDestroy() override { _listener.Destroy(); }

    bool disable = false;
    std::vector<TutorialState> enableOn;

private:
    void Init(Contexts& contexts);

    GameListener _listener;
};

/// A reminder for a player who has been through the tutorial, which fades soon after play begins.
class GameplayHintTutorial final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<GameplayHintTutorial>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    int minLevelNum = 2;  ///< completed levels before it shows
    float fadeDelay = 3;  ///< seconds

private:
    void Init(Contexts& contexts, LevelService& levels);

    LevelService* _levels = nullptr;
    MetaListener _listener;
    TweenHandle _fade;
};

}  // namespace Pevrane
