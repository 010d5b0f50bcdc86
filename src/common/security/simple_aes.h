#pragma once

#include <string>
#include <string_view>

/// AES-256 in CBC mode between UTF-8 text and Base64, with a key that PBKDF2 derives from a password and a salt.
/// The forms without those take them from the EncryptionSettings. All throw when they fail.
namespace Pevrane::Common::SimpleAES {

std::string Encrypt(std::string_view plainText);
std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                    std::string_view initialVector);

/// Takes a space for a '+', which is what a trip through an address makes of it.
std::string Decrypt(std::string_view cipherText);
std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt,
                    std::string_view initialVector);

}  // namespace Pevrane::Common::SimpleAES
