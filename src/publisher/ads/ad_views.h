#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"
#include "publisher/ads/ads_config.h"
#include "publisher/ulvoro_settings.h"

namespace Pevrane {

namespace Common {
class Window;
}

/// Shows the CanvasGroup on its object, and locks the Button on or above it, while no rewarded video is ready.
class WaitForRewardedWidget final : public Behaviour, public IAnyRVStatusListener {
public:
    static void Describe(Description<WaitForRewardedWidget>& type);

    void OnAnyRVStatus(MetaEntity&, bool isReady) override { SetActive(!isReady); }

private:
    void Init(Contexts& contexts);
    void SetActive(bool active);

    MetaListener _listenerEntity;
};

/// Keeps the Window on its object closed in the tutorial zone.
class DisableCrossPromoTutorial final : public Behaviour {
public:
    static void Describe(Description<DisableCrossPromoTutorial>& type);

private:
    void Init(Contexts& contexts, const AdsConfig& adsConfig);
    void OnOpened(Common::Window& window);

    Contexts* _contexts = nullptr;
    const AdsConfig* _adsConfig = nullptr;
};

/// Switches its object off where nothing can be bought.
class DisableIfChinaApp final : public Behaviour {
public:
    static void Describe(Description<DisableIfChinaApp>& type);

    void OnCreate() override;

    Ref<UlvoroSettings> ulvoroSettings;
};

}  // namespace Pevrane
