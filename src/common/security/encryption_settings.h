#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// The secrets of SimpleAES and of the xor scrambler. Whoever ships a game that uses them supplies config/encryption.
class EncryptionSettings final : public Record {
public:
    static void Describe(Description<EncryptionSettings>& type);

    /// Throws when there is no such record.
    static const EncryptionSettings& Load();

    std::string xorKey;  ///< three decimal digits
    std::string password;
    std::string salt;
    std::string initialVector;  ///< 16 characters
};

}  // namespace Pevrane::Common
