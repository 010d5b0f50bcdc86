#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace Engine {

/// Reads the frames of a Theora video in an Ogg file, one after the other.
class TheoraDecoder {
public:
    /// Throws when the bytes hold no Theora video.
    explicit TheoraDecoder(std::string_view bytes);
    ~TheoraDecoder();
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;
    int FrameCount() const;

    /// Decodes the next frame into `picture`; false after the last.
    bool Next(Picture& picture);
    /// Goes back to before the first frame.
    void Rewind();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Writes frames of one size as a Theora video in an Ogg file.
class TheoraEncoder {
public:
    /// Quality from 0 to 63.
    TheoraEncoder(int width, int height, int framesPerSecond, int quality = 40);
    ~TheoraEncoder();
    TheoraEncoder(const TheoraEncoder&) = delete;
    TheoraEncoder& operator=(const TheoraEncoder&) = delete;

    /// Throws for a picture of another size.
    void Add(const Picture& frame);
    /// The whole file. Nothing more can be added.
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
