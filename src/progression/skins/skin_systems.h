#pragma once

#include "core/loop/injectable_feature.h"
#include "core/loop/systems.h"

namespace Pevrane {

class SkinService;
class SoundConfig;
class SoundService;

/// Puts on the skin that was worn last, and remembers each change.
class SkinSystems final : public InjectableFeature {
public:
    explicit SkinSystems(Contexts& contexts);
};

/// Plays the new-skin sound for each skin that is unlocked, at any time.
class SkinUnlockedSoundSystem final : public MetaReaction {
public:
    static void Describe(Description<SkinUnlockedSoundSystem>& type);

    explicit SkinUnlockedSoundSystem(Contexts& contexts);

private:
    void React(MetaEntity& entity) override;

    const SkinService* _skins = nullptr;
    SoundService* _sounds = nullptr;
    const SoundConfig* _config = nullptr;
};

}  // namespace Pevrane
