#pragma once

#include <vector>

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"

namespace Pevrane {

class LevelService;

/// A hint that is shown in one step of the tutorial, or in all of them.
class TutorialStep final : public Behaviour, public IAnyTutorialListener, public IAnyCurrentLevelListener {
public:
    static void Describe(Description<TutorialStep>& type);

    void OnAnyTutorial(GameEntity&, TutorialState state) override { Apply(state); }
    void OnAnyCurrentLevel(MetaEntity&, int, Ref<LevelConfig>) override;

    bool anyStep = false;
    TutorialState state = TutorialState::Done;

private:
    void Init(Contexts& contexts);
    void Apply(TutorialState current);

    Contexts* _contexts = nullptr;
    MetaListener _levelListener;
    GameListener _listener;
};

/// The same for what lasts from level to level: it starts listening again with each start of play.
class TutorialVideoStep final : public Behaviour, public IAnyTutorialListener, public IAnyGameStateListener {
public:
    static void Describe(Description<TutorialVideoStep>& type);

    void OnAnyTutorial(GameEntity&, TutorialState state) override { Apply(state); }
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    bool anyStep = false;
    TutorialState state = TutorialState::Done;

private:
    void Init(Contexts& contexts);
    void Apply(TutorialState current);

    Contexts* _contexts = nullptr;
    MetaListener _stateListener;
    GameListener _listener;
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
