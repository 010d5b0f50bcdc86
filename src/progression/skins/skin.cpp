/*
 * Tells the record loader which fields a skin and the list of skins have, the least values they
 * may take and which of them are required. Once the list has loaded, a further check refuses it if
 * an entry is empty or a name comes twice, so later code can dereference an entry and look it up
 * by name.
 */
#include "progression/skins/skin.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/scene/scene.h"

namespace Pevrane {

void Describe(EnumDescription<Rarity>& type) {
    // The names stand in the order of the enumerators, so a rarity added to the enum needs its
    // name at the same place.
    type.Values({"Progress", "Common", "Chest", "Epic"});
}

void Skin::Describe(Description<Skin>& type) {
    type.Field("previewGraphics", &Skin::previewGraphics);
    type.Field("graphics", &Skin::graphics).Required();
    type.Field("rarity", &Skin::rarity);
    type.Field("unlockTokens", &Skin::unlockTokens).AtLeast(1);
}

void SkinsConfig::Describe(Description<SkinsConfig>& type) {
    type.Field("baseSkinPrice", &SkinsConfig::baseSkinPrice).AtLeast(0);
    type.Field("skinRVDelayMinutes", &SkinsConfig::skinRVDelayMinutes).AtLeast(0);
    type.Field("minLevelProgressSkins", &SkinsConfig::minLevelProgressSkins).AtLeast(0);
    // The progress bar divides by it.
    type.Field("levelsBetweenProgressSkins", &SkinsConfig::levelsBetweenProgressSkins).AtLeast(1);
    type.Field("defaultSkin", &SkinsConfig::defaultSkin).Required();
    type.Field("skins", &SkinsConfig::skins);
}

void SkinsConfig::OnLoaded(AssetLibrary&) {
    // The save knows a skin by its file name, so two of one name would share their progress.
    for (auto skin = skins.begin(); skin != skins.end(); ++skin) {
        if (!*skin) throw Error("a skin of the list is missing");
        // Compares with the earlier entries alone, which have passed the null check by then, so
        // other can be dereferenced.
        if (std::any_of(skins.begin(), skin, [&](const Ref<Skin>& other) { return other->Name() == (*skin)->Name(); }))
            throw Error("the skin '{}' is listed twice", (*skin)->Name());
    }
}

}  // namespace Pevrane
