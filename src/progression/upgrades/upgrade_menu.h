#pragma once

#include "core/entities/listener_entity.h"
#include "engine/math/color.h"
#include "engine/scene/wired_event.h"

namespace Engine {
class CanvasGroup;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Pevrane {

class IncrementalService;
class ResourceService;
namespace Common {
class LocalizationService;
}

/// Buys the next force level with the Button on its object, and shakes and flushes red when the wallet cannot pay.
class ForceLevelBuyButton final : public Behaviour, public IAnySignalListener {
public:
    static void Describe(Description<ForceLevelBuyButton>& type);

    void OnAnySignal(MetaEntity&, Ref<Signal> signal) override;
    void BuyForceLevel();

    Ref<Label> priceLabel;  ///< its text is the format, {0} the price
    ResourceType resource = ResourceType::Coin;
    Ref<Signal> forceLevelUpgradeSignal;

private:
    static constexpr float _punchDuration = 0.3f;
    static constexpr Color _noMoneyFontColor{1, 0, 0, 1};

    void Init(Contexts& contexts, IncrementalService& incremental, ResourceService& resources);
    void SetLabel();
    void PunchScale();
    Routine FlashFont();

    Contexts* _contexts = nullptr;
    IncrementalService* _incrementalService = nullptr;
    ResourceService* _resourceService = nullptr;
    std::string _format;
    Color _baseFontColor;
    MetaListener _metaEntity;
};

/// "LEVEL 3": the force level as the player counts it, from 1.
class ForceLevelLabel final : public Behaviour, public IAnySignalListener {
public:
    static constexpr std::string_view LEVELCODE = "LEVEL";

    static void Describe(Description<ForceLevelLabel>& type);

    void OnAnySignal(MetaEntity&, Ref<Signal> signal) override;

    Ref<Signal> forceLevelSignal;
    WiredEvent<> OnForceLevelGained;

private:
    void Init(Contexts& contexts, Common::LocalizationService& localization);
    void SetLabel();

    const IncrementalService* _incrementalService = nullptr;
    const Common::LocalizationService* _localizationService = nullptr;
    Ref<Label> _lvlLabel;
    MetaListener _metaListener;
};

/// Offers the next force level in the menu: the window to buy it when the wallet can pay, or the one that says it
/// cannot when the player asks.
class UpgradeWindowManager final : public Behaviour, public IAnyGameStateListener, public IAnySignalListener {
public:
    static void Describe(Description<UpgradeWindowManager>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
    void OnAnySignal(MetaEntity&, Ref<Signal> signal) override;
    bool IsAffordable() const;
    void HideUpgradeWindow();
    static bool IsActive(const CanvasGroup& canvasGroup);

    Ref<CanvasGroup> normalUpgradeWindow;
    Ref<CanvasGroup> noMoneyUpgradeWindow;
    Ref<Signal> forceLevelUpgradeSignal;
    Ref<Signal> toggleIncrementalMenuSignal;
    Ref<Signal> turnOffIncrementalMenuSignal;
    Ref<ParticleSystem> upgradeParticles;

private:
    void Init(Contexts& contexts);

    const IncrementalService* _incrementalService = nullptr;
    const ResourceService* _resourceService = nullptr;
    MetaListener _metaListener;
};

}  // namespace Pevrane
