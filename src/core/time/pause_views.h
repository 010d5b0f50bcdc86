#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Pevrane {

class PauseService;

/// Pauses and resumes during play, and is invisible otherwise. Needs an Image, a Button and a CanvasGroup beside it.
class PauseButton final : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<PauseButton>& type);

    void OnFrame() override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    Ref<Sprite> playSprite;  ///< shown while paused

private:
    void Init(Contexts& contexts, PauseService& pauseService);
    void Click();

    Contexts* _contexts = nullptr;
    PauseService* _pauseService = nullptr;
    Ref<Image> _image;
    Ref<Sprite> _pauseSprite;
    MetaListener _listener;
};

/// Switches its object with the pause.
class PauseBlend final : public Behaviour,
                         public IAnyGameStateListener,
                         public IAnyPausedListener,
                         public IAnyPausedRemovedListener {
public:
    static void Describe(Description<PauseBlend>& type);

    void OnAnyGameState(MetaEntity&, GameState, GameState) override;
    void OnAnyPaused(GameEntity&) override { Refresh(); }
    void OnAnyPausedRemoved(GameEntity&) override { Refresh(); }

    bool enable = false;  ///< whether the object is on, rather than off, while paused

private:
    void Init(Contexts& contexts);
    void Refresh() { Object().SetActive(_contexts->game.isPaused() == enable); }

    Contexts* _contexts = nullptr;
    MetaListener _stateListener;
    GameListener _pauseListener;
};

}  // namespace Pevrane
