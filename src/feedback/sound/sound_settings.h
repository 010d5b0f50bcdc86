/*
 * Keeps the player's two sound switches in storage. SaveSoundSettings writes them together with a
 * marker, and LoadSoundSettings reads them only when that marker is set.
 */
#pragma once

#include "common/storage/storage_service.h"
#include "feedback/sound/sound_config.h"

namespace Pevrane {

namespace SoundKeys {
inline constexpr const char* settingsSet = "zq.soundSettingsSet";
inline constexpr const char* musicDisabled = "zq.musicDisabled";
inline constexpr const char* soundDisabled = "zq.soundDisabled";
}  // namespace SoundKeys

/// Leaves the designer's switches alone until the player has made a choice.
inline void LoadSoundSettings(SoundConfig& config, const Common::IStorageService& storage) {
    if (!storage.GetBool(SoundKeys::settingsSet)) return;
    // Both switches are stored inverted: musicEnabled false is saved as musicDisabled true.
    // Loading and saving must keep the same sense.
    config.musicEnabled = !storage.GetBool(SoundKeys::musicDisabled);
    config.enabled = !storage.GetBool(SoundKeys::soundDisabled);
}

inline void SaveSoundSettings(const SoundConfig& config, Common::IStorageService& storage) {
    storage.SetBool(SoundKeys::musicDisabled, !config.musicEnabled);
    storage.SetBool(SoundKeys::soundDisabled, !config.enabled);
    // Without this marker the next load would ignore both values above.
    storage.SetBool(SoundKeys::settingsSet, true);
    storage.SaveImmiediate();
}

}  // namespace Pevrane
