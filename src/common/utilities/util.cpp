/*
 * Gathers helpers for MD5 digests, screenshots and xor scrambling of text. The serializing
 * templates in the header scramble the caller's key first and then apply the result to the data,
 * in both directions alike.
 */
#include "common/utilities/util.h"

#include <openssl/evp.h>

#include "common/security/encryption_settings.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common::Util {

std::string Md5Sum(std::string_view strToEncrypt) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    std::string digits;
    // Two digits even for small bytes: 10 gives "0a", which keeps the length at 32.
    for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

std::unique_ptr<Texture> Screenshot() {
    Runtime& runtime = Runtime::Current();
    RenderWorld& world = runtime.Get<RenderWorld>();
    if (!world.HasDrawn()) throw Error("a screenshot needs a game that draws");

    std::vector<Camera*> cameras = runtime.Scenes().FindAll<Camera>();
    // Cameras of lower order draw first into the shared target; equal ones keep the order in which
    // they were found.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    const auto target = Create<RenderTexture>();
    target->Resize(runtime.Screen().width, runtime.Screen().height);
    for (Camera* camera : cameras) {
        if (camera->Object().Tag() != "MainCamera" && camera->Object().Tag() != "GUICamera") continue;
        // Borrowed for one drawing and put back, since the target here ends with this function.
        const Ref<RenderTexture> usual = std::exchange(camera->target, target.get());
        world.DrawNow(*camera);
        camera->target = usual;
    }

    auto screenshot = Create<Texture>();
    screenshot->SetPicture(target->Read());
    return screenshot;
}

std::string XOREncryptOrDecrypt(std::string_view text, std::string_view key) {
    if (key.empty()) throw Error("an xor key must not be empty");
    std::string result(text);
    // The key repeats: with two characters, the third of the text meets the first of the key
    // again. Equal characters give a zero byte, so the result must be handled by its length.
    for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

std::string ScrambledKey(std::string_view key) {
    // An empty key gives an empty result, with which the next xor throws.
    return XOREncryptOrDecrypt(key, EncryptionSettings::Load().xorKey);
}

}  // namespace Pevrane::Common::Util
