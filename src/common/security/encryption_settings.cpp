/*
 * Describes the four required secrets of the record and loads it from its fixed place among the
 * assets.
 */
#include "common/security/encryption_settings.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void EncryptionSettings::Describe(Description<EncryptionSettings>& type) {
    type.Field("xorKey", &EncryptionSettings::xorKey).Required();
    type.Field("password", &EncryptionSettings::password).Required();
    type.Field("salt", &EncryptionSettings::salt).Required();
    type.Field("initialVector", &EncryptionSettings::initialVector).Required();
}

// Asks the assets anew on each call and keeps nothing itself; the result is dereferenced only
// after the null test.
const EncryptionSettings& EncryptionSettings::Load() {
    constexpr std::string_view path = "config/encryption";
    const Ref<EncryptionSettings> settings = Runtime::Current().Assets().TryLoad<EncryptionSettings>(path);
    if (!settings) throw Error("encryption needs an EncryptionSettings record at {}", path);
    return *settings;
}

}  // namespace Pevrane::Common
