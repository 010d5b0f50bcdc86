#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

class Contexts;

namespace Engine {
class Image;
}

namespace Pevrane {

namespace Common {
class Window;
}

/// Stands where an ad would play. Its object is active only then, and holds the game's time and the back key.
class AdCard final : public Behaviour {
public:
    static void Describe(Description<AdCard>& type);

    void Play(Callback<> finished);
    bool IsPlaying() const { return Object().IsActiveSelf(); }
    void OnLateFrame() override;

    float duration = 2;  ///< real seconds
    Ref<Image> progress;

private:
    void HoldTime();
    void Finish();

    const Contexts* _contexts = nullptr;
    Callback<> _finished;
    float _elapsed = 0;
    float _scaleToResume = 1;
};

/// All that the LocalPublisher can put on the screen.
class PublisherScreens final : public Behaviour {
public:
    static void Describe(Description<PublisherScreens>& type);

    void OnCreate() override;

    Ref<SceneObject> banner;
    Ref<SceneObject> crossPromotion;
    Ref<AdCard> interstitial;
    Ref<AdCard> rewardedVideo;
    Ref<Common::Window> privacy;
};

}  // namespace Pevrane
