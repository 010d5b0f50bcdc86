#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class RawImage;
class Texture;
class TheoraDecoder;
class VideoClip;

/// Shows a clip on a RawImage, in real time, so that it plays on while the game is paused.
class VideoPlayer final : public Behaviour {
public:
    static void Describe(Description<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    void OnEnable() override;
    void OnFrame() override;

    const Ref<VideoClip>& Clip() const { return clip; }
    /// Stops the one that plays.
    void SetClip(Ref<VideoClip> value);
    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    /// Since the last start, loops included.
    int FramesShown() const { return _framesShown; }
    /// The frame on show; blank until the first.
    const Picture& Frame() const { return _frame; }

    Ref<VideoClip> clip;
    Ref<RawImage> target;  ///< null for one on its own object
    bool isLooping = true;
    bool playOnEnable = false;

private:
    void ShowNext();

    std::unique_ptr<TheoraDecoder> _decoder;
    Ref<Texture> _texture;
    Picture _frame;
    double _elapsed = 0;  ///< real seconds since the start
    int _framesShown = 0;
    bool _isPlaying = false;
};

}  // namespace Engine
