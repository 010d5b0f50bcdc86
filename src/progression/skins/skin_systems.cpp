/*
 * Restores the worn skin at start, writes it to storage whenever it changes, and plays a sound
 * when a skin is unlocked. The systems don't call each other: they meet in the meta context, where
 * SkinService puts the current skin and the unlock entities that the two reactions watch.
 */
#include "progression/skins/skin_systems.h"

#include "common/storage/storage_service.h"
#include "feedback/sound/sound_config.h"
#include "feedback/sound/sound_service.h"
#include "progression/skins/skin_service.h"

namespace Pevrane {
namespace {

// Read at start and written on each change under this one key; if the two differed, the player
// would return to the default skin.
const std::string currentSkinKey = "pvn.currentSkin";

class InitSkinsSystem final : public System {
public:
    static void Describe(Description<InitSkinsSystem>& type) {
        InjectAll(type, &InitSkinsSystem::_skins, &InitSkinsSystem::_storage);
    }

    void Initialize() override {
        const Ref<Skin> defaultSkin = _skins->GetDefaultSkin();
        if (!_skins->IsUnlocked(*defaultSkin)) _skins->UnlockSkin(defaultSkin, true);
        Ref<Skin> worn = defaultSkin;
        // A skin that has since left the list gives way to the default one.
        if (_storage->HasKey(currentSkinKey)) {
            if (const Ref<Skin> stored = _skins->GetSkinByName(_storage->GetString(currentSkinKey))) worn = stored;
        }
        // Runs even after the unlock above has put on the default skin, so a stored choice has the
        // last word.
        _skins->ChangeSkin(worn);
    }

private:
    SkinService* _skins = nullptr;
    const Common::IStorageService* _storage = nullptr;
};

class SaveCurrentSkinSystem final : public MetaReaction {
public:
    static void Describe(Description<SaveCurrentSkinSystem>& type) { type.Inject(&SaveCurrentSkinSystem::_storage); }

    explicit SaveCurrentSkinSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::CurrentSkin) {}

private:
    // React reads the component's value, so an entity that no longer has a current skin must be
    // stopped here.
    bool Filter(MetaEntity& entity) override { return entity.hasCurrentSkin(); }
    void React(MetaEntity& entity) override { _storage->SetString(currentSkinKey, entity.currentSkin().value->Name()); }

    Common::IStorageService* _storage = nullptr;
};

}  // namespace

SkinSystems::SkinSystems(Contexts& contexts) : InjectableFeature("Skin Systems") {
    AddAll<InitSkinsSystem, SaveCurrentSkinSystem>(contexts);
}

void SkinUnlockedSoundSystem::Describe(Description<SkinUnlockedSoundSystem>& type) {
    InjectAll(type, &SkinUnlockedSoundSystem::_skins, &SkinUnlockedSoundSystem::_sounds,
              &SkinUnlockedSoundSystem::_config);
}

SkinUnlockedSoundSystem::SkinUnlockedSoundSystem(Contexts& contexts) : Reaction(contexts, MetaMatcher::SkinUnlocked) {}

void SkinUnlockedSoundSystem::React(MetaEntity& entity) {
    // The starting skin is given, not won, so it makes no sound.
    if (!_skins->IsDefaultSkin(entity.skinUnlocked().skin.Get())) _sounds->PlayClip(_config->newSkin, 1);
}

}  // namespace Pevrane
