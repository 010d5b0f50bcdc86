/*
 * Keeps the player's skins in key-value storage and the worn one in the meta context, and works
 * out prices, tokens, waits and the next progress skin from the two and the configuration.
 * Purchases and videos come in through AddUnlockToken, progress rewards through
 * UnlockNextProgressSkin, and both end in UnlockSkin, which announces the skin, stores it and can
 * put it on. Storage keys are built from skin and rarity names, so renaming either loses what was
 * stored under it. Console commands for unlocking and wearing skins go through the same service.
 */
#include "progression/skins/skin_service.h"

#include <array>
#include <limits>

#include "common/storage/storage_service.h"
#include "core/levels/level_service.h"
#include "engine/console/debug_console.h"
#include "engine/reflect/codec.h"

namespace Pevrane {
namespace {

constexpr int largestInt = std::numeric_limits<int>::max();
const std::string currentSkinKey = "pvn.currentSkin";
const std::string lastProgressSkinKey = "pvn.lastProgressSkinID";

std::string UnlockedKey(const Skin& skin) {
    return "pvn.unlockedSkin" + skin.Name();
}
std::string PriceMultiplierKey(Rarity rarity) {
    return "pvn.skinPriceMultiplier" + std::string(EnumName(rarity));
}
std::string TokensKey(const Skin& skin) {
    return "pvn.skinUnlockTokens" + skin.Name();
}
/// Made once, since the shop's buttons read them in every frame.
const std::string& RVDelayKey(Rarity rarity) {
    // The array is indexed by the enum's value, while the text holds its name. A new rarity needs
    // both a larger array and a place in the loop; without them, at() throws for it.
    static const std::array keys = [] {
        std::array<std::string, 4> made;
        for (const Rarity each : {Rarity::Progress, Rarity::Common, Rarity::Chest, Rarity::Epic}) {
            made[static_cast<std::size_t>(each)] = "pvn.skinRVDelay" + std::string(EnumName(each));
        }
        return made;
    }();
    return keys.at(static_cast<std::size_t>(rarity));
}

/// The product, held at the largest int where it would run past it.
int Saturated(std::int64_t a, std::int64_t b) {
    // Two ints multiplied as 64-bit numbers cannot overflow, so clamping afterwards is enough:
    // 1500000000 times 2 gives 3000000000, which is held at 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(a * b, std::numeric_limits<int>::min(), largestInt));
}

class SkinCommands final : public Referable {
public:
    static void Describe(Description<SkinCommands>& type) { type.Constructor<SkinService&, DebugConsole&>(); }

    SkinCommands(SkinService& skins, DebugConsole& console) : _skins(skins) {
        console.Add("UnlockAllSkins", this, &SkinCommands::UnlockAllSkins);
        console.Add("ChangeSkin", this, &SkinCommands::ChangeSkin, {"skin"}).Offer("skin", [this] {
            return SkinNames();
        });
        console.Add("UnlocSkin", this, &SkinCommands::UnlocSkin, {"skinName"}).Offer("skinName", [this] {
            return SkinNames();
        });
    }

    /// The names of every skin, in the order of the list.
    std::vector<std::string> SkinNames() const {
        std::vector<std::string> names;
        for (const Ref<Skin>& skin : _skins.GetSkinsConfig().skins) names.push_back(skin->Name());
        return names;
    }

private:
    void UnlockAllSkins() {
        for (const Ref<Skin>& skin : _skins.GetSkinsConfig().skins) _skins.UnlockSkin(skin, true);
    }
    void ChangeSkin(std::string skin) { _skins.ChangeSkin(Find("ChangeSkin", skin)); }
    void UnlocSkin(std::string skinName) { _skins.UnlockSkin(Find("UnlocSkin", skinName), true); }
    /// Refuses a name that is no skin's, before anything changes.
    Ref<Skin> Find(std::string_view command, const std::string& name) const {
        // GetSkinByName returns null for an unknown name, which ChangeSkin would pass over
        // silently and UnlockSkin would dereference.
        Ref<Skin> skin = _skins.GetSkinByName(name);
        if (!skin)
            throw CommandRefused("{} takes the name of a skin, such as {}, not '{}'.", command,
                                 _skins.GetDefaultSkin()->Name(), name);
        return skin;
    }

    SkinService& _skins;
};

}  // namespace

void SkinService::Describe(Description<SkinService>& type) {
    type.Inject(&SkinService::_contexts);
    type.Inject(&SkinService::_config);
    type.Inject(&SkinService::_storage);
    type.Inject(&SkinService::_levels);
}

void SkinService::UnlockSkin(Ref<Skin> skin, bool autoEquip) {
    // Has to come before the flag is stored: afterwards IsUnlocked would be true and no unlock
    // would be announced. A skin that is already unlocked gets no second entity, though it can
    // still be put on below.
    if (!IsDefaultSkin(skin.Get()) && !IsUnlocked(*skin)) _contexts->meta.CreateEntity().AddSkinUnlocked(skin);
    _storage->SetBool(UnlockedKey(*skin), true);
    // The default skin is unlocked again at every start, which alone needs no save.
    if (!IsDefaultSkin(skin.Get())) Save();
    if (autoEquip) ChangeSkin(skin);
}

void SkinService::ChangeSkin(Ref<Skin> skin) {
    // A name that matches no skin leaves the worn one on: the hands and the windows always show a skin.
    if (skin) _contexts->meta.ReplaceCurrentSkin(skin);
}

Ref<Skin> SkinService::GetSkinByName(std::string_view name) const {
    for (const Ref<Skin>& skin : _config->skins) {
        if (skin->Name() == name) return skin;
    }
    return nullptr;
}

bool SkinService::IsUnlocked(const Skin& skin) const {
    return _storage->GetBool(UnlockedKey(skin));
}

bool SkinService::IsCurrent(const Skin* skin) const {
    // Compares identity, not names, and answers false while no skin is worn yet.
    return _contexts->meta.hasCurrentSkin() && _contexts->meta.currentSkin().value.Get() == skin;
}

std::vector<Ref<Skin>> SkinService::GetSkinsWithRarity(Rarity rarity) const {
    std::vector<Ref<Skin>> found;
    for (const Ref<Skin>& skin : _config->skins) {
        if (skin->rarity == rarity) found.push_back(skin);
    }
    return found;
}

std::vector<Ref<Skin>> SkinService::GetUnlockedSkinsWithRarity(Rarity rarity) const {
    std::vector<Ref<Skin>> found = GetSkinsWithRarity(rarity);
    std::erase_if(found, [&](const Ref<Skin>& skin) { return !IsUnlocked(*skin); });
    return found;
}

std::vector<Ref<Skin>> SkinService::GetNotOwnedSkinsWithType(Rarity rarity) const {
    std::vector<Ref<Skin>> found = GetSkinsWithRarity(rarity);
    std::erase_if(found, [&](const Ref<Skin>& skin) { return IsUnlocked(*skin); });
    return found;
}

int SkinService::Cursor() const {
    return _storage->GetInt(lastProgressSkinKey);
}

// Forward from the place after the cursor to the end; then, once the cursor has moved at all, from the start up to the
// place before it, which finds what was passed over.
std::vector<Ref<Skin>>::const_iterator SkinService::FindNextProgressSkin() const {
    const std::vector<Ref<Skin>>& skins = _config->skins;
    const int cursor = Cursor();
    const auto isLockedProgress = [&](const Ref<Skin>& skin) {
        return skin->rarity == Rarity::Progress && !IsUnlocked(*skin);
    };
    // With five skins and the cursor at 2, this scans places 3 and 4, and the second scan places 0
    // and 1. The clamp covers a stored cursor that no longer fits a shortened list: at 7, the
    // first scan is empty and the second takes in all five.
    const auto after = skins.begin() + std::clamp<std::ptrdiff_t>(cursor + 1, 0, std::ssize(skins));
    if (const auto found = std::find_if(after, skins.end(), isLockedProgress); found != skins.end()) return found;
    if (cursor <= 0) return skins.end();
    const auto before = skins.begin() + std::min<std::ptrdiff_t>(cursor, std::ssize(skins));
    const auto found = std::find_if(skins.begin(), before, [&](const Ref<Skin>& skin) {
        return isLockedProgress(skin) && !IsDefaultSkin(skin.Get());
    });
    // The second scan stops at before, so finding nothing yields that place and not the end of the
    // list. Callers test against the end, hence the translation.
    return found == before ? skins.end() : found;
}

Ref<Skin> SkinService::GetNextProgressSkin() const {
    const auto found = FindNextProgressSkin();
    return found == _config->skins.end() ? nullptr : *found;
}

void SkinService::UnlockNextProgressSkin() {
    const auto found = FindNextProgressSkin();
    if (found == _config->skins.end()) return;
    UnlockSkin(*found, true);
    // The cursor is the skin's place in the whole list, counting skins of other rarities too.
    // Reordering the list therefore changes what a stored cursor points at.
    _storage->SetInt(lastProgressSkinKey, static_cast<int>(found - _config->skins.begin()));
    Save();
}

void SkinService::SkipProgressSkin() {
    const int cursor = Cursor();
    // Stops at the last place, so the cursor never moves past the list; with five skins, 4 is the
    // highest it reaches here.
    if (cursor >= std::ssize(_config->skins) - 1) return;
    _storage->SetInt(lastProgressSkinKey, cursor + 1);
    Save();
}

int SkinService::GetSkinCost(Rarity rarity) const {
    // A rarity with no stored multiplier counts as 1, so its first price is the base price. With a
    // base of 500 and two increments, the multiplier is 4 and the price 2000.
    return Saturated(_storage->GetInt(PriceMultiplierKey(rarity), 1), _config->baseSkinPrice);
}

void SkinService::IncrementSkinConst(Rarity rarity) {
    const std::string key = PriceMultiplierKey(rarity);
    // Doubles the stored multiplier and leaves the configured base price alone, so a changed base
    // still takes effect for players who have bought before.
    _storage->SetInt(key, Saturated(_storage->GetInt(key, 1), 2));
    Save();
}

void SkinService::AddUnlockToken(Ref<Skin> skin, bool isRV) {
    // Raised ahead of the unlock, so whoever reads the price on hearing of the unlock gets the new
    // one.
    if (!isRV) IncrementSkinConst(skin->rarity);
    const int tokens = GetUnlockTokens(*skin);
    // For a skin of 3 tokens, the first two calls store 1 and 2; the third finds 2 + 1 no longer
    // below 3 and unlocks it. A skin of one token is unlocked straight away and never stores a
    // count.
    if (skin->unlockTokens > 1 && tokens + 1 < skin->unlockTokens) {
        _storage->SetInt(TokensKey(*skin), tokens + 1);
        Save();
        return;
    }
    UnlockSkin(skin, true);
}

int SkinService::GetUnlockTokens(const Skin& skin) const {
    return _storage->GetInt(TokensKey(skin));
}

void SkinService::SetRVDelay(Rarity rarity) {
    // Stores the moment at which the wait ends, not its length, so time spent outside the game
    // counts and a later change of the setting leaves a running wait as it is.
    _storage->SetDate(RVDelayKey(rarity), Common::Calendar::Now() + std::chrono::minutes(_config->skinRVDelayMinutes));
    Save();
}

// What the coins and videos bought is saved at the next step, so that it outlives a crash.
void SkinService::Save() {
    _contexts->meta.flagSaveRequest(true);
}

Common::Date SkinService::GetRVDelay(Rarity rarity) const {
    return _storage->GetDate(RVDelayKey(rarity));
}

bool SkinService::IsNewSKinAvailable() const {
    const int completed = _levels->GetTotalCompletedLevels();
    // The first test keeps the remainder in CompletesProgressCycle from dividing by zero. The
    // second holds the reward back until enough levels are completed, which that function does not
    // check itself.
    if (_config->levelsBetweenProgressSkins < 1 || completed < _config->minLevelProgressSkins) return false;
    return CompletesProgressCycle(*_config, completed) && GetNextProgressSkin();
}

bool CompletesProgressCycle(const SkinsConfig& config, int completed) {
    // With a minimum of 3 and a spacing of 5, 6 completed levels give 6 + 3 + 1 = 10, which
    // divides evenly, and 11 give 15; 7 give 11, which does not. The sum is made in 64 bits so
    // that large counts cannot overflow.
    const std::int64_t place = std::int64_t{completed} + config.minLevelProgressSkins + 1;
    return place % config.levelsBetweenProgressSkins == 0;
}

void SkinInstaller::InstallBindings(Container& container) {
    container.Bind<SkinService>();
    // The commands register themselves in their constructor, and no class here asks for them, so
    // they are made at once instead of on first use.
    container.Bind<SkinCommands>().AtOnce();
}

}  // namespace Pevrane
