#pragma once

#include <vector>

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class CanvasGroup;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Pevrane {

namespace Common {
class LocalizeLabel;
}
class FadeButton;
class PauseService;

/// A clip of the game that shows a step's gesture, with its caption.
struct TutorialClip {
    static void Describe(Description<TutorialClip>& type);

    TutorialState state = TutorialState::Done;
    Ref<VideoClip> clip;
    std::string text;  ///< the caption's localisation code
};

/// The panel that pauses the game to play a step's clip, until its close button, which fades in on real time.
class PlayVideoTutorial final : public Behaviour, public IAnyGameStateListener, public IAnyTutorialListener {
public:
    static void Describe(Description<PlayVideoTutorial>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
    void OnAnyTutorial(GameEntity&, TutorialState state) override { Handle(state); }
    /// For the close button.
    void FinishPlaying();

    std::vector<TutorialClip> clips;
    Ref<VideoPlayer> player;
    Ref<Common::LocalizeLabel> textLabel;
    Ref<FadeButton> fadeButton;
    Ref<CanvasGroup> overlayUI;

private:
    void Init(Contexts& contexts, PauseService& pause);
    void Handle(TutorialState state);
    void Show(CanvasGroup& group, bool shown);

    Contexts* _contexts = nullptr;
    PauseService* _pause = nullptr;
    MetaListener _stateListener;
    GameListener _listener;
};

}  // namespace Pevrane
