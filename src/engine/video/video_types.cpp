/*
 * Adds the clip record and the player behaviour to the type registry.
 */
#include "engine/video/video_types.h"

#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"

namespace Engine {

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoClip, VideoPlayer>();
}

}  // namespace Engine
