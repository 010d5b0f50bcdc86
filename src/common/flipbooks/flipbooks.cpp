/*
 * Turns elapsed time into a frame number and the frame into a rectangle of the sheet, which goes
 * to a material or an image. `SpriteAnimation` reads a clock shared through the runtime,
 * `UISpriteAnimation` adds up tick times itself, and `UISpriteAnimationControlled` counts from its
 * latest `Play`. The last of these ends by itself, switches its object off and calls back.
 */
#include "common/flipbooks/flipbooks.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {
namespace {

/// When the active scene was loaded, in scaled time.
struct LevelStart : Referable {
    explicit LevelStart(Runtime& runtime) {
        runtime.Scenes().sceneLoaded.Add(this, [this, &runtime](Scene& scene) {
            // A scene loaded beside the active one does not restart the clock.
            if (&scene == &runtime.Scenes().ActiveScene()) time = runtime.Time().Now();
        });
    }

    float time = 0;
};

}  // namespace

void Flipbook::Describe(Description<Flipbook>& type) {
    type.Field("uvTieX", &Flipbook::uvTieX).Range(1, 1024);
    type.Field("uvTieY", &Flipbook::uvTieY).Range(1, 1024);
    type.Field("startingFrame", &Flipbook::startingFrame).AtLeast(0);
    type.Field("fps", &Flipbook::fps).Above(0);
}

// Frame 5 of a sheet with 4 columns and 2 rows is column 1 of the lower row, so it spans (0.25, 0)
// to (0.5, 0.5). Rows are flipped because frames count from the top and v from the bottom.
Rect Flipbook::CellOf(int frame) const {
    const Vector2 cells(uvTieX, uvTieY);
    const Vector2 corner(frame % uvTieX, uvTieY - 1 - frame / uvTieX);
    return {corner / cells, (corner + 1.0f) / cells};
}

int Flipbook::FrameAt(float seconds, int count) const {
    return startingFrame + static_cast<int>(std::fmod(seconds * fps, count));
}

void SpriteAnimation::Describe(Description<SpriteAnimation>& type) {
    type.Base<Flipbook>();
    type.Field("material", &SpriteAnimation::material).Required();
}

void SpriteAnimation::OnCreate() {
    GetRuntime().Get<LevelStart>();  // in time to hear that this scene has loaded
}

void SpriteAnimation::OnFrame() {
    const int frame = FrameAt(Time().Now() - GetRuntime().Get<LevelStart>().time, CellCount());
    if (std::exchange(_frame, frame) == frame) return;
    material->textureOffset = CellOf(frame).min;
    material->textureScale = CellOf(frame).Size();
}

void UISpriteAnimation::Describe(Description<UISpriteAnimation>& type) {
    type.Base<Flipbook>();
    type.Field("image", &UISpriteAnimation::image).Required();
    type.Field("framesCount", &UISpriteAnimation::framesCount).AtLeast(0);
    type.Field("looping", &UISpriteAnimation::looping);
    type.Method("Play", &UISpriteAnimation::Play);
    type.Method("Pause", &UISpriteAnimation::Pause);
    type.Method("Rewind", &UISpriteAnimation::Rewind);
    type.Method("Restart", &UISpriteAnimation::Restart);
}

void UISpriteAnimation::OnStart() {
    if (framesCount <= 1) framesCount = CellCount() - startingFrame;
}

void UISpriteAnimation::OnFrame() {
    const int last = startingFrame + framesCount - 1;
    if (!_isPlaying || Time().Scale() == 0 || (!looping && _frame >= last)) return;
    _gathered += Time().Delta();
    if (_gathered < 1 / fps) return;
    // Whole frames missed in a long tick are dropped and just the remainder carries over: at 10
    // fps, 0.35 seconds advance one frame and leave 0.05.
    _gathered = std::fmod(_gathered, 1 / fps);
    _frame = _frame < last ? _frame + 1 : startingFrame;
    image->SetUvRect(CellOf(_frame));
}

void UISpriteAnimation::Rewind() {
    _frame = startingFrame;
    image->SetUvRect(CellOf(0));
    _gathered = 0;
    Pause();
}

void UISpriteAnimation::Restart() {
    Rewind();
    // Must follow `Rewind`, which pauses.
    Play();
}

void UISpriteAnimationControlled::Describe(Description<UISpriteAnimationControlled>& type) {
    type.Base<Flipbook>();
    type.Field("image", &UISpriteAnimationControlled::image).Required();
    type.Field("spritesCount", &UISpriteAnimationControlled::spritesCount).AtLeast(0);
}

void UISpriteAnimationControlled::OnStart() {
    if (spritesCount < 2) spritesCount = CellCount();
    // `Play` may have come before the start, and then the object has to stay on.
    if (!_startTime) Object().SetActive(false);
}

void UISpriteAnimationControlled::OnFrame() {
    if (!_startTime) return;
    const int frame = FrameAt(Time().Now() - *_startTime, spritesCount);
    if (std::exchange(_frame, frame) == frame) return;
    image->SetUvRect(CellOf(frame));
    // With 4 sprites from frame 0 and no skips, the changes are to 1, 2, 3 and back to 0, so the
    // last sprite gets its full time before the stop.
    if (++_changes >= spritesCount) Stop();
}

void UISpriteAnimationControlled::Play(Callback<> animationEndedCallback) {
    _animationEnded = std::move(animationEndedCallback);
    _startTime = Time().Now();
    _frame = startingFrame;
    _changes = 0;
    image->SetUvRect(CellOf(_frame));
    Object().SetActive(true);
}

void UISpriteAnimationControlled::Stop() {
    _startTime.reset();
    Object().SetActive(false);
    // Emptied before the call, so the callback may start the next `Play` with a callback of its
    // own.
    std::exchange(_animationEnded, {})();
}

}  // namespace Pevrane::Common
