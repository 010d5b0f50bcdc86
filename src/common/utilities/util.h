#pragma once

#include "engine/reflect/description.h"
#include "generated/engine_names.h"

namespace Engine {
class Texture;
}

namespace Pevrane::Common::Util {

/// 32 hexadecimal digits in lower case.
std::string Md5Sum(std::string_view strToEncrypt);

/// What the cameras tagged "MainCamera" and "GUICamera" see, at the screen's size. Throws before the first drawn frame.
std::unique_ptr<Texture> Screenshot();

inline std::vector<std::uint8_t> ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string FromBytes(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Its own inverse. It hides a text from a glance and no more. Throws for an empty key.
std::string XOREncryptOrDecrypt(std::string_view text, std::string_view key);
/// The key scrambled with that of the EncryptionSettings.
std::string ScrambledKey(std::string_view key);

template <class T>
std::string SerializeAndEncrypt(const T& object, std::string_view key) {
    return XOREncryptOrDecrypt(WriteJson(object), ScrambledKey(key));
}

/// Nothing for empty data.
template <class T>
std::optional<T> DeserializeAndDecrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return std::nullopt;
    return ReadJson<T>(XOREncryptOrDecrypt(data, ScrambledKey(key)));
}

}  // namespace Pevrane::Common::Util
