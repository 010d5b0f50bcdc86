#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween_handle.h"
#include "publisher/ads/watch_rv_button.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Pevrane {

class AdsConfig;

/// Shows the CanvasGroup on its object while a revive is on offer, and declines the offer when its time is up.
/// The countdown is in scaled time, which a rewarded video holds still.
class RevivePopupBehaviour final : public Behaviour, public IAnyReviveRequestListener, public IAnyGameStateListener {
public:
    static void Describe(Description<RevivePopupBehaviour>& type);

    void Init(Contexts& contexts, const AdsConfig& config, IAdService& adService);
    void OnAnyReviveRequest(MetaEntity&) override;
    /// An offer ends with the play in which it was made.
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    void Accept();
    void Decline();

    Ref<Image> timerBar;
    Ref<Label> timerText;
    Ref<SceneObject> skipButton;  ///< active exactly while the offer stands
    std::vector<Ref<CanvasGroup>> hideWhenActive;
    WiredEvent<> opened;

private:
    void StartCountdown(float seconds);
    void Show(bool shown);
    void Close();

    Contexts* _contexts = nullptr;
    const AdsConfig* _config = nullptr;
    IAdService* _adService = nullptr;
    MetaListener _listener;
    TweenHandle _countdown;
};

class ReviveRVButton final : public WatchRVButton {
public:
    static void Describe(Description<ReviveRVButton>& type);

    Ref<RevivePopupBehaviour> toClose;

private:
    void DoAction() override { toClose->Accept(); }
    std::string_view GetRewardedAdType() const override;
};

/// Lets the Button on its object decline the offer of the popup above it.
class ReviveDeclineButton final : public Behaviour {
public:
    void OnCreate() override;
};

}  // namespace Pevrane
