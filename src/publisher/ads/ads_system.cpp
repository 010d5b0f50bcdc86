/*
 * Asks for ads as the game moves on: small systems react to state changes and opened doors, and
 * one more polls for rewarded videos. InitAdsSystem has to run before the others, since it hands
 * the config to the service and writes the first RVStatus, which the polling compares with. Each
 * request for a banner or an interstitial first passes AdsConfig::IsInTutorialZone. Separately
 * from the systems, a listener shows or hides the cross-promotion by game state.
 */
#include "publisher/ads/ads_system.h"

#include "core/entities/listener_entity.h"
#include "core/state/game_state_reactions.h"
#include "publisher/ads/ad_service.h"
#include "publisher/ads/ads_config.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {
namespace {

/// The touch input lets go of the finger when it hears of this, since it will not see it being lifted.
void AnnounceInterstitial(Contexts& contexts, const IAdService& ads, const FrameTimer& timer) {
    // Without an available ad the last InterstitialTime stays as it was, so the input does not
    // drop a finger for nothing.
    if (ads.IsInterstitialAvailable()) contexts.meta.ReplaceInterstitialTime(timer.SimulationTime());
}

class InitAdsSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<InitAdsSystem>& type) {
        InjectAll(type, &InitAdsSystem::_config, &InitAdsSystem::_service);
    }

    void Initialize() override {
        _service->InitializeAds(*_config);
        _contexts.meta.ReplaceRVStatus(false);
    }

private:
    const AdsConfig* _config = nullptr;
    IAdService* _service = nullptr;
};

class ShowBannerSystem final : public MetaReaction {
public:
    explicit ShowBannerSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::GameState) {}
    static void Describe(Description<ShowBannerSystem>& type) {
        InjectAll(type, &ShowBannerSystem::_adService, &ShowBannerSystem::_config);
    }

private:
    void React(MetaEntity&) override {
        // Asked anew at each GameState reaction, so a banner held back in zone 0 comes with the
        // first one after the player has left that zone.
        if (!_config->IsInTutorialZone(_contexts)) _adService->ShowBanner();
    }

    IAdService* _adService = nullptr;
    const AdsConfig* _config = nullptr;
};

class ShowInterstitialSystem final : public ExitGameStateSystem {
public:
    explicit ShowInterstitialSystem(Contexts& contexts) : ExitGameStateSystem(contexts, GameState::GameOver) {}
    static void Describe(Description<ShowInterstitialSystem>& type) {
        using Self = ShowInterstitialSystem;
        InjectAll(type, &Self::_adService, &Self::_config, &Self::_timer);
    }

private:
    void OnExit(GameState) override {
        // This test and the one in ShowInterstitialBeforeGOSystem read the same flag in opposite
        // senses, so a single game over leads to a request on entering or on leaving, not both.
        if (_config->interstitial.showBeforeGameOverScreen || _config->IsInTutorialZone(_contexts)) return;
        AnnounceInterstitial(_contexts, *_adService, *_timer);
        _adService->ShowInterstitial(nullptr);
    }

    IAdService* _adService = nullptr;
    const AdsConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
};

class ShowInterstitialBeforeGOSystem final : public EnterGameStateSystem {
public:
    explicit ShowInterstitialBeforeGOSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}
    static void Describe(Description<ShowInterstitialBeforeGOSystem>& type) {
        InjectAll(type, &ShowInterstitialBeforeGOSystem::_adService, &ShowInterstitialBeforeGOSystem::_config);
    }

private:
    void OnEnter(GameState) override {
        if (!_config->interstitial.showBeforeGameOverScreen || _config->IsInTutorialZone(_contexts)) return;
        _adService->ShowInterstitial(nullptr);
    }

    IAdService* _adService = nullptr;
    const AdsConfig* _config = nullptr;
};

class ShowInterstitialOnDoorSystem final : public GameReaction {
public:
    explicit ShowInterstitialOnDoorSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::DoorsOpened) {}
    static void Describe(Description<ShowInterstitialOnDoorSystem>& type) {
        using Self = ShowInterstitialOnDoorSystem;
        InjectAll(type, &Self::_adService, &Self::_config, &Self::_timer, &Self::_clock);
    }

private:
    void Execute(GameEntities) override {
        if (!_config->interstitial.showOnDoor || _config->IsInTutorialZone(_contexts)) return;
        AnnounceInterstitial(_contexts, *_adService, *_timer);
        // Time has to stop before the request, because the service may answer within the call.
        // Stopping it afterwards would undo ResumeTimeScale and leave the game frozen.
        _clock->SetScale(0);
        _adService->ShowInterstitial({this, &ShowInterstitialOnDoorSystem::ResumeTimeScale});
    }

    /// A door can be passed while a pause is setting in, and time then has to wait for that to end.
    void ResumeTimeScale(bool /*shown*/) {
        // The argument is ignored because time was stopped before it was known whether an ad would
        // come, and has to run again either way.
        if (!_contexts.game.isPaused()) _clock->SetScale(1);
    }

    IAdService* _adService = nullptr;
    const AdsConfig* _config = nullptr;
    const FrameTimer* _timer = nullptr;
    Clock* _clock = nullptr;
};

class CheckRVStatusSystem final : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;
    static void Describe(Description<CheckRVStatusSystem>& type) {
        InjectAll(type, &CheckRVStatusSystem::_adService, &CheckRVStatusSystem::_timer);
    }

    void Execute() override {
        // During gameplay neither the timer nor the status moves, so the last published status
        // stands until gameplay is left.
        if (IsGameplay(_contexts)) return;
        // The frame that polls adds no time of its own. With frames of 0.25 seconds, two of them
        // bring the sum to 0.5, the third polls and resets it.
        if (_elapsed < period) {
            _elapsed += _timer->DeltaTime();
            return;
        }
        _elapsed = 0;
        const bool isReady = _adService->IsRewardedAvailable();
        // Written only on a change, so that those who react to RVStatus are not woken by every
        // poll.
        if (isReady != _contexts.meta.rVStatus().isReady) _contexts.meta.ReplaceRVStatus(isReady);
    }

private:
    static constexpr float period = 0.5f;  ///< seconds

    const IAdService* _adService = nullptr;
    const FrameTimer* _timer = nullptr;
    float _elapsed = 0;
};

/// Keeps the cross-promotion to the main menu.
class UlvoroCrossPromoAdService final : public Referable, public IAnyGameStateListener {
public:
    static void Describe(Description<UlvoroCrossPromoAdService>& type) {
        type.Inject(&UlvoroCrossPromoAdService::Init);
    }

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
        if (current == GameState::MainMenu) {
            UlvoroDunmo::ShowCrossPromo();
        } else {
            UlvoroDunmo::HideCrossPromo();
        }
    }

private:
    void Init(Contexts& contexts) {
        _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
        // The listener acts on reported states, so this call covers the time until the first
        // report.
        UlvoroDunmo::ShowCrossPromo();
    }

    MetaListener _listener;
};

}  // namespace

AdsSystem::AdsSystem(Contexts& contexts) {
    AddAll<InitAdsSystem, ShowBannerSystem, ShowInterstitialSystem, ShowInterstitialBeforeGOSystem,
           ShowInterstitialOnDoorSystem, CheckRVStatusSystem>(contexts);
}

void AdsInstaller::InstallBindings(Container& container) {
    container.Bind<IAdService>().To<UlvoroAdService>();
    // Nothing here asks for this service, so it is bound to be created at once rather than on
    // demand.
    container.Bind<UlvoroCrossPromoAdService>().AtOnce();
}

}  // namespace Pevrane
