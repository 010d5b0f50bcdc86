/*
 * Encrypts text to Base64 and back. Both directions derive the key from password and salt and then
 * run one cipher routine, Apply; Encrypt encodes its result last, and Decrypt decodes its input
 * first. The short forms load the EncryptionSettings on each call. Both sides need the same
 * password, salt, vector and round count.
 */
#include "common/security/simple_aes.h"

#include <openssl/evp.h>

#include "common/security/encryption_settings.h"

namespace Pevrane::Common::SimpleAES {
namespace {

// Another count derives another key, so text encrypted before a change no longer decrypts. The
// rounds are spent on each call.
constexpr int keyRounds = 100'000;
constexpr std::size_t blockSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* RoomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int SizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the zero that EVP_EncodeBlock
    // appends: 16 bytes need 24 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), SizeOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // EVP_DecodeBlock counts padding as data, so 24 characters ending in "==" give 18 - 2 = 16
    // bytes. Its -1 for bad input stays negative after the subtraction.
    const int length = EVP_DecodeBlock(RoomIn(bytes), BytesOf(text), SizeOf(text)) - padding;
    if (length < 0) throw Error("the encrypted text is not Base64");
    bytes.resize(length);
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    std::string key(32, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), SizeOf(password), BytesOf(salt), SizeOf(salt), keyRounds, EVP_sha256(),
                           SizeOf(key), RoomIn(key))) {
        throw Error("no key could be derived from the password");
    }
    return key;
}

std::string Apply(Direction direction, std::string_view input, std::string_view key, std::string_view initialVector) {
    // OpenSSL gets a bare pointer and reads 16 bytes from it, whatever the string's length.
    if (initialVector.size() != blockSize) throw Error("the initialisation vector must be {} bytes long", blockSize);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encryption pads with 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    // Each step runs only if the one before succeeded. On decryption the last one also fails on
    // malformed padding.
    const bool succeeded = cipher &&
                           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key),
                                             BytesOf(initialVector), direction == Direction::Encrypt) &&
                           EVP_CipherUpdate(cipher.get(), RoomIn(output), &body, BytesOf(input), SizeOf(input)) &&
                           EVP_CipherFinal_ex(cipher.get(), RoomIn(output) + body, &tail);
    if (!succeeded) throw Error("the text is damaged, or the password, salt or vector is wrong");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view plainText) {
    const EncryptionSettings& settings = EncryptionSettings::Load();
    return Encrypt(plainText, settings.password, settings.salt, settings.initialVector);
}

std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                    std::string_view initialVector) {
    return ToBase64(Apply(Direction::Encrypt, plainText, DeriveKey(password, salt), initialVector));
}

std::string Decrypt(std::string_view cipherText) {
    const EncryptionSettings& settings = EncryptionSettings::Load();
    return Decrypt(cipherText, settings.password, settings.salt, settings.initialVector);
}

std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt,
                    std::string_view initialVector) {
    std::string base64(cipherText);
    // Base64 itself has no spaces, so this alters no valid character.
    std::ranges::replace(base64, ' ', '+');
    return Apply(Direction::Decrypt, FromBase64(base64), DeriveKey(password, salt), initialVector);
}

}  // namespace Pevrane::Common::SimpleAES
