/*
 * Gives a clip its Ogg bytes from one of two sources: loading an ".ogv" hands them to Decode,
 * while a clip described by its fields reads its baked file on the first request. Both fill the
 * same cache, which later requests return without going to the disk.
 */
#include "engine/video/video_clip.h"

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"

namespace Engine {

void FingerMove::Describe(Description<FingerMove>& type) {
    type.Field("time", &FingerMove::time).AtLeast(0);
    type.Field("at", &FingerMove::at);
    type.Field("down", &FingerMove::down);
}

void VideoClip::Describe(Description<VideoClip>& type) {
    type.Field("baked", &VideoClip::baked);
    type.Field("scene", &VideoClip::scene);
    type.Field("lead", &VideoClip::lead).AtLeast(0);
    type.Field("seconds", &VideoClip::seconds).Above(0);
    type.Field("width", &VideoClip::width).Range(16, 1024);
    type.Field("height", &VideoClip::height).Range(16, 1024);
    type.Field("framesPerSecond", &VideoClip::framesPerSecond).Range(1, 60);
    type.Field("finger", &VideoClip::finger);
    type.FileFormat(".ogv", &VideoClip::Decode);
}

const std::string& VideoClip::Bytes(const AssetLibrary& assets) {
    // A clip loaded through Decode leaves here, which is why it needs no baked name.
    if (_bytes) return *_bytes;
    if (baked.empty()) throw Error("{} names no baked file", Name());
    const std::filesystem::path file = assets.Folders().baked / baked;
    _bytes = ReadFile(file);
    // A read that yields nothing leaves the cache empty, so the next call tries the file again.
    if (!_bytes)
        throw Error("{} has not been made: build the filmed target, which films it into {}", Name(), file.string());
    return *_bytes;
}

}  // namespace Engine
