#pragma once

#include "engine/base/event.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// Shows the cells of a sheet one after another, row by row from the top left.
class Flipbook : public Behaviour {
public:
    static void Describe(Description<Flipbook>& type);

    int uvTieX = 1;  ///< columns
    int uvTieY = 1;  ///< rows
    int startingFrame = 0;
    float fps = 10;  ///< frames per second of scaled time

protected:
    int CellCount() const { return uvTieX * uvTieY; }
    Rect CellOf(int frame) const;
    /// The frame that is due that long into a loop of `count` frames.
    int FrameAt(float seconds, int count) const;
};

/// Loops over a material's whole sheet, in step with all others of its level.
class SpriteAnimation final : public Flipbook {
public:
    static void Describe(Description<SpriteAnimation>& type);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Material> material;

private:
    int _frame = -1;
};

/// Plays on a RawImage and never skips a frame.
class UISpriteAnimation final : public Flipbook {
public:
    static void Describe(Description<UISpriteAnimation>& type);

    void OnStart() override;
    void OnFrame() override;

    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    void Rewind();
    void Restart();

    Ref<RawImage> image;
    int framesCount = 0;  ///< below 2, all from the starting frame on
    bool looping = true;

private:
    int _frame = -1;
    float _gathered = 0;
    bool _isPlaying = true;
};

/// Plays once on a RawImage when it is told to. Its object is active only meanwhile.
class UISpriteAnimationControlled : public Flipbook {
public:
    static void Describe(Description<UISpriteAnimationControlled>& type);

    void OnStart() override;
    void OnFrame() override;

    virtual void Play(Callback<> animationEndedCallback);
    virtual void Stop();

    Ref<RawImage> image;
    int spritesCount = 0;  ///< below 2, the whole sheet

private:
    Callback<> _animationEnded;
    std::optional<float> _startTime;  ///< set while it plays
    int _frame = -1;
    int _changes = 0;
};

}  // namespace Pevrane::Common
