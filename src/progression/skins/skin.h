#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Engine {
template <class E>
class EnumDescription;
}

namespace Pevrane {

/// How a skin is won. The names are part of stored keys.
enum class Rarity { Progress, Common, Chest, Epic };
void Describe(Engine::EnumDescription<Rarity>& type);

/// A look for the player's hands. Its file name is its identity in the save.
class Skin final : public Record {
public:
    static void Describe(Description<Skin>& type);

    Ref<Template> previewGraphics;  ///< shown in the windows and on the progress panel
    Ref<Template> graphics;         ///< the hands, with their Animator below the root
    Rarity rarity = Rarity::Progress;
    int unlockTokens = 1;  ///< tokens that unlock it
};

/// Every skin, what they cost and when the progress skins come.
class SkinsConfig final : public Record {
public:
    static void Describe(Description<SkinsConfig>& type);

    int baseSkinPrice = 0;          ///< coins, before the rarity's multiplier
    int skinRVDelayMinutes = 0;     ///< between two videos for a skin of one rarity
    int minLevelProgressSkins = 0;  ///< completed levels before the first progress skin
    int levelsBetweenProgressSkins = 1;
    Ref<Skin> defaultSkin;  ///< owned from the start
    /// The progress skins among them come in this order.
    std::vector<Ref<Skin>> skins;

private:
    void OnLoaded(AssetLibrary&) override;
};

}  // namespace Pevrane
