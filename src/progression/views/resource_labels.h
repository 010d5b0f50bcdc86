#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/wired_event.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Pevrane {

/// Shows an amount in the Label on its object: as it stands, or with `richText` in the label's own text, in which
/// {0} stands for the amount.
class AmountLabel : public Behaviour {
public:
    static void Describe(Description<AmountLabel>& type);

    bool richText = false;

protected:
    void TakeLabel();
    void Show(int amount);

    Ref<Label> _label;
    std::string _format;
};

/// The wallet's amount of a currency. With a `countTime`, a change that comes while the label is in view runs up or
/// down to the new amount.
class ResourceLabel final : public AmountLabel, public IAnyStoredResourcesListener {
public:
    static void Describe(Description<ResourceLabel>& type);

    void OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) override;

    ResourceType resourceType = ResourceType::Coin;
    float countTime = 0;   ///< real seconds
    float countDelay = 0;  ///< real seconds before the count starts

private:
    void Init(Contexts& contexts);

    MetaListener _listener;
    int _shown = 0;
};

/// The purse's amount of a currency. Unless `alwaysEnabled`, it hides while the purse holds none: `rootCanvas`, when
/// it is set, fades out, and otherwise the object goes inactive.
class RoundResourceLabel final : public AmountLabel, public IAnyRoundResourcesListener {
public:
    static void Describe(Description<RoundResourceLabel>& type);

    void OnAnyRoundResources(MetaEntity&, const ResourceAmounts& values) override;

    ResourceType resourceType = ResourceType::Coin;
    bool alwaysEnabled = false;
    Ref<CanvasGroup> rootCanvas;
    WiredEvent<> OnRoundResource;  ///< after each change of the text

private:
    void Init(Contexts& contexts);
    bool IsShown() const;
    void SetShown(bool shown);

    MetaListener _listener;
};

/// What the purse holds of one currency, set as the level ends, followed by `iconToApped`.
template <ResourceType currency>
class RoundTypeLabel : public Behaviour, public IAnyGameStateListener {
public:
    static void Describe(Description<RoundTypeLabel>& type);

    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

    std::string iconToApped;  ///< such as " <icon=coin>"

private:
    void Init(Contexts& contexts);

    Contexts* _contexts = nullptr;
    MetaListener _listener;
};

class RoundCoinsLabel final : public RoundTypeLabel<ResourceType::Coin> {};
class RoundGemsLabel final : public RoundTypeLabel<ResourceType::Gem> {};

}  // namespace Pevrane
