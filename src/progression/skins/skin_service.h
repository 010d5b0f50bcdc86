#pragma once

#include "common/timing/date.h"
#include "engine/inject/container.h"
#include "generated/contexts.h"
#include "progression/skins/skin.h"

namespace Pevrane {

class LevelService;
namespace Common {
class IStorageService;
}

/// Keeps what the player has of the skins: which are unlocked and worn, where the progress skins have got to, what a
/// skin of each rarity costs by now, the tokens toward a skin, and when a video may next buy one.
class SkinService {
public:
    static void Describe(Description<SkinService>& type);

    /// Announces the first unlock of any skin but the default one.
    void UnlockSkin(Ref<Skin> skin, bool autoEquip);
    void ChangeSkin(Ref<Skin> skin);
    void ChangeSkin(std::string_view name) { ChangeSkin(GetSkinByName(name)); }

    /// Null when no skin has that name.
    Ref<Skin> GetSkinByName(std::string_view name) const;
    bool IsDefaultSkin(const Skin* skin) const { return skin && skin == GetDefaultSkin().Get(); }
    Ref<Skin> GetDefaultSkin() const { return _config->defaultSkin; }
    bool IsUnlocked(const Skin& skin) const;
    bool IsCurrent(const Skin* skin) const;
    Ref<Skin> GetCurrent() const { return _contexts->meta.currentSkin().value; }

    // In the order of the list.
    std::vector<Ref<Skin>> GetSkinsWithRarity(Rarity rarity) const;
    std::vector<Ref<Skin>> GetUnlockedSkinsWithRarity(Rarity rarity) const;
    std::vector<Ref<Skin>> GetNotOwnedSkinsWithType(Rarity rarity) const;
    int LockedSkinCount(Rarity rarity) const { return static_cast<int>(GetNotOwnedSkinsWithType(rarity).size()); }

    /// The next progress skin after the cursor, going round to those that were passed over. Null when none is left.
    Ref<Skin> GetNextProgressSkin() const;
    /// Unlocks and wears that skin, and moves the cursor to it.
    void UnlockNextProgressSkin();
    /// Moves the cursor one place on, whatever stands there.
    void SkipProgressSkin();

    /// Coins for a skin of that rarity. Stops at the largest int.
    int GetSkinCost(Rarity rarity) const;
    /// Doubles the price of the rarity, up to the largest int.
    void IncrementSkinConst(Rarity rarity);

    /// One more token toward the skin, which the last of its tokens unlocks and wears. A token that is not from a
    /// video is bought, and makes the next skin of the rarity dearer.
    void AddUnlockToken(Ref<Skin> skin, bool isRV);
    int GetUnlockTokens(const Skin& skin) const;

    /// From now until the configured wait has passed, a video buys no skin of this rarity.
    void SetRVDelay(Rarity rarity);
    /// The date before which no video buys one; long past when none was set.
    Common::Date GetRVDelay(Rarity rarity) const;
    bool IsRVDelayOver(Rarity rarity) const { return Common::Calendar::Now() >= GetRVDelay(rarity); }

    /// Whether this game over fills the progress bar and offers the next progress skin.
    bool IsNewSKinAvailable() const;
    const SkinsConfig& GetSkinsConfig() const { return *_config; }

private:
    void Save();
    int Cursor() const;
    /// The first progress skin that a scan from the cursor finds, or the end.
    std::vector<Ref<Skin>>::const_iterator FindNextProgressSkin() const;

    Contexts* _contexts = nullptr;
    const SkinsConfig* _config = nullptr;
    Common::IStorageService* _storage = nullptr;
    const LevelService* _levels = nullptr;
};

/// Whether the bar of the skin progress panel is full at a game over after this many completed levels.
bool CompletesProgressCycle(const SkinsConfig& config, int completed);

class SkinInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pevrane
