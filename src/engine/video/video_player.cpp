/*
 * Plays a Theora clip into a texture that a RawImage shows. Play builds a new decoder and puts up
 * the first frame; OnFrame then adds unscaled time and calls ShowNext until the frames shown have
 * caught up with the clock. Stop drops the decoder and the counts but keeps the texture and the
 * last picture.
 */
#include "engine/video/video_player.h"

#include "engine/assets/asset_library.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/video/theora.h"
#include "engine/video/video_clip.h"

namespace Engine {

void VideoPlayer::Describe(Description<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip);
    type.Field("target", &VideoPlayer::target);
    type.Field("isLooping", &VideoPlayer::isLooping);
    type.Field("playOnEnable", &VideoPlayer::playOnEnable);
    type.Method("Play", &VideoPlayer::Play);
    type.Method("Stop", &VideoPlayer::Stop);
}

// Both are defined here because the unique_ptr needs the complete TheoraDecoder to destroy it, and
// the header only declares that type.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::SetClip(Ref<VideoClip> value) {
    Stop();
    clip = value;
}

void VideoPlayer::Play() {
    // Comes before the clip check, so playing with no clip still ends the old playback.
    Stop();
    if (!clip) return;
    _decoder = std::make_unique<TheoraDecoder>(clip->Bytes(GetRuntime().Assets()));
    if (!_texture) {
        auto texture = std::make_unique<Texture>();
        texture->repeats = false;
        texture->mipmaps = false;
        _texture = GetRuntime().Assets().Keep(std::move(texture));
    }
    RawImage* image = target ? target.Get() : Object().Find<RawImage>();
    if (image) image->SetTexture(_texture);
    // Set before ShowNext, which clears it again if there is no frame to show.
    _isPlaying = true;
    ShowNext();
}

void VideoPlayer::Stop() {
    _isPlaying = false;
    _decoder.reset();
    _elapsed = 0;
    _framesShown = 0;
}

void VideoPlayer::OnFrame() {
    if (!_isPlaying) return;
    _elapsed += Time().UnscaledDelta();
    // The 1 added below makes the first frame due at time 0. At 15 frames per second, 0.5 seconds
    // give 7 + 1 = 8 frames due, and a slow game frame decodes several to catch up.
    const double fps = _decoder->FramesPerSecond();
    while (_isPlaying && _framesShown < static_cast<int>(_elapsed * fps) + 1) ShowNext();
}

void VideoPlayer::ShowNext() {
    if (!_decoder->Next(_frame)) {
        // A count of zero ends playback even when looping, because a rewind would bring nothing to
        // show.
        if (!isLooping || _decoder->FrameCount() == 0) {
            _isPlaying = false;
            return;
        }
        _decoder->Rewind();
        if (!_decoder->Next(_frame)) return;
    }
    ++_framesShown;
    _texture->SetPicture(_frame);
}

}  // namespace Engine
