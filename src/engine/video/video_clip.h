#pragma once

#include <optional>
#include <vector>

#include "engine/assets/record.h"
#include "engine/math/vector.h"

namespace Engine {

class AssetLibrary;

/// Where a finger is at a moment of a filmed clip.
struct FingerMove {
    static void Describe(Description<FingerMove>& type);

    float time = 0;    ///< seconds from the start of filming
    Vector2 at{0.5f};  ///< shares of the screen from its bottom left
    bool down = true;  ///< lifted, the finger is not drawn
};

/// A short Theora video: a file of the content (".ogv"), or one that the build films and keeps in the baked folder.
/// The filming fields say what to film; only the program that films reads them.
class VideoClip final : public Record {
public:
    static void Describe(Description<VideoClip>& type);

    /// The Ogg file. Throws when the build has not made it.
    const std::string& Bytes(const AssetLibrary& assets);

    std::string baked;  ///< the file's name within the baked folder
    std::string scene;  ///< what is filmed
    float lead = 0;     ///< seconds of play before filming starts
    float seconds = 3;
    int width = 288;  ///< pixels
    int height = 512;
    int framesPerSecond = 15;
    std::vector<FingerMove> finger;  ///< in order of time; between two moves it glides

private:
    void Decode(std::string_view bytes) { _bytes = std::string(bytes); }

    std::optional<std::string> _bytes;
};

}  // namespace Engine
