#pragma once

#include "engine/assets/content_folders.h"
#include "engine/video/video_clip.h"

namespace Pevrane {

/// What a clip says of its filming, taken out of the runtime that read it.
struct Shot {
    explicit Shot(const VideoClip& clip)
        : name(clip.Name()),
          baked(clip.baked),
          scene(clip.scene),
          lead(clip.lead),
          seconds(clip.seconds),
          width(clip.width),
          height(clip.height),
          framesPerSecond(clip.framesPerSecond),
          finger(clip.finger) {}

    std::string name, baked, scene;
    float lead, seconds;
    int width, height, framesPerSecond;
    std::vector<FingerMove> finger;
};

/// Plays the scene off screen with the finger, draws the finger over each frame and gives the Theora file.
/// Also saves each frame as a PNG into `frames`, unless it is empty.
std::string Film(const Shot& clip, const ContentFolders& content, const std::filesystem::path& frames = {});

}  // namespace Pevrane
