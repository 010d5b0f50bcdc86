/*
 * Turns a clip's description into a film of the game being played. Film boots a session on a
 * one-level stage, runs the game at a fixed pace and feeds it the finger's path as pointer input.
 * On every so many frames it reads the screen, paints the finger over the picture and hands it to
 * the Theora encoder. FingerAt is the one source of the finger's place, so the input and the drawn
 * finger agree.
 */
#include "film.h"

#include "core/state/game_state_service.h"
#include "engine/base/files.h"
#include "engine/platform/sdl/offscreen_platform.h"
#include "engine/video/theora.h"
#include "session/session.h"

namespace Pevrane {
namespace {

/// The game runs at its own pace, and every so many frames is filmed.
constexpr int gameFramesPerSecond = 60;

/// Where the finger is at a time, and whether it touches.
struct Touch {
    Vector2 at;
    bool down = false;
};

// Finds the stretch between two moves that holds `time`. Before the first move nothing touches,
// and after the last one its place and state are held. With moves at 1 and 3 seconds, 1.5 gives a
// share of 0.25. Of two moves at the same time the later one counts, as the first is skipped.
Touch FingerAt(const std::vector<FingerMove>& moves, float time) {
    if (moves.empty() || time < moves.front().time) return {};
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        const FingerMove& from = moves[i];
        const FingerMove& to = moves[i + 1];
        if (time >= to.time) continue;
        const float share = to.time > from.time ? (time - from.time) / (to.time - from.time) : 1;
        // It glides only while it touches; lifted, it jumps to the next place.
        return {from.down && to.down ? glm::mix(from.at, to.at, share) : from.at, from.down};
    }
    return {moves.back().at, moves.back().down};
}

// Mixes by coverage times the colour's alpha: half covered with an alpha of 0.9 moves the pixel
// 0.45 of the way. Pixels outside the picture are ignored, so shapes may hang over its edge.
void Blend(Picture& picture, int x, int y, Color color, float cover) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || cover <= 0) return;
    const Color under = picture.At(x, y);
    const float a = std::min(cover, 1.0f) * color.a;
    picture.Set(x, y, {glm::mix(under.r, color.r, a), glm::mix(under.g, color.g, a), glm::mix(under.b, color.b, a), 1});
}

/// A soft disc, or a ring when `width` is given.
void Disc(Picture& picture, Vector2 centre, float radius, Color color, float width = 0) {
    const int reach = static_cast<int>(std::ceil(radius + 1));
    for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; ++y) {
        for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach; ++x) {
            const float distance = Length(Vector2(x + 0.5f, y + 0.5f) - centre);
            // Coverage fades over one pixel around each edge. A disc of radius 10 is full at 9.5,
            // half at 10 and gone at 10.5. A ring lies inside its radius: with a width of 4 its
            // middle is at 8, and coverage is again half at 6 and at 10.
            const float cover =
                width > 0 ? width / 2 + 0.5f - std::abs(distance - radius + width / 2) : radius + 0.5f - distance;
            Blend(picture, x, y, color, std::clamp(cover, 0.0f, 1.0f));
        }
    }
}

/// A fingertip seen from above, as the hints draw it, with a ring where it presses.
void DrawFinger(Picture& picture, const Touch& touch, float pressedFor) {
    // All sizes are meant for a picture 512 pixels high, so the finger takes the same share of a
    // clip of any size.
    const float scale = static_cast<float>(picture.height) / 512;
    const Vector2 tip = touch.at * Vector2(picture.width, picture.height);
    if (touch.down) {
        // The ring grows from 10 to 32 within 0.4 seconds of the press and then stays: at 0.2
        // seconds it is 21.
        const float ripple = (10 + 22 * std::min(pressedFor / 0.4f, 1.0f)) * scale;
        Disc(picture, tip, ripple, Color{1, 0.9f, 0.32f, 0.9f}, 4 * scale);
    }
    const Vector2 nail = tip + Vector2(9, -16) * scale;
    // Painted from back to front: a dark rim, the skin, then a highlight. The ring came before
    // them, so the finger covers part of it.
    Disc(picture, nail + Vector2(0, -2) * scale, 17 * scale, Color{0.1f, 0.15f, 0.35f, 0.5f});
    Disc(picture, nail, 15 * scale, Color{1, 0.76f, 0.61f, 1});
    Disc(picture, nail + Vector2(-3, 4) * scale, 6 * scale, Color{1, 0.93f, 0.88f, 1});
}

}  // namespace

std::string Film(const Shot& clip, const ContentFolders& content, const std::filesystem::path& frames) {
    // The scene is the only level, and nothing is stored.
    TemporaryFolder stage;
    // Both folders are declared before the session, so they are removed only after it is gone.
    TemporaryFolder data;
    WriteFile(stage.Path() / "config/zones.yaml",
              fmt::format("ZoneList: {{zones: [{{levels: [{{sceneName: {}}}]}}]}}", clip.scene));
    // A copy, so that this clip's stage does not stay in the caller's folders for the next clip.
    ContentFolders folders = content;
    folders.sources.insert(folders.sources.begin(), stage.Path());
    folders.baking = false;
    Session session(
        {.framesPerSecond = gameFramesPerSecond, .screen = {clip.width, clip.height}, .dataFolder = data.Path()},
        folders, true);
    session.Boot();
    Runtime& runtime = session.GetRuntime();
    session.Service<GameStateService>().SetState(GameState::Gameplay);
    const int leadFrames = static_cast<int>(std::lround(clip.lead * gameFramesPerSecond));
    // Lets the scene play for the clip's lead before the finger moves or a frame is filmed; 0.5
    // seconds are 30 frames.
    for (int frame = 0; frame < leadFrames; ++frame) runtime.RunFrame();

    auto& screen = dynamic_cast<OffscreenPlatform&>(session.GetPlatform());
    TheoraEncoder encoder(clip.width, clip.height, clip.framesPerSecond);
    const int gameFrames = static_cast<int>(std::lround(clip.seconds * gameFramesPerSecond));
    // A clip of 30 frames a second films every second game frame; one above 60 films each of them.
    const int filmEvery = std::max(1, gameFramesPerSecond / clip.framesPerSecond);
    Touch last;
    float pressedAt = 0;
    for (int frame = 0; frame < gameFrames; ++frame) {
        const float time = static_cast<float>(frame) / gameFramesPerSecond;
        const Touch touch = FingerAt(clip.finger, time);
        const Vector2 pixel = touch.at * Vector2(clip.width, clip.height);
        // The pointer is told before the frame runs, so that this very frame can answer the touch.
        if (touch.down && !last.down) {
            screen.PressPointer(pixel);
            pressedAt = time;
        } else if (touch.down) {
            screen.MovePointer(pixel);
        } else if (last.down) {
            // Released where it last touched, since a lifted finger may already be at its next
            // place.
            screen.ReleasePointer(last.at * Vector2(clip.width, clip.height));
        }
        last = touch;
        if (frame % filmEvery != 0) {
            runtime.RunFrame();
            continue;
        }
        // Drawing has to be asked for before the frame runs, and the screen read after it.
        screen.DrawNextFrame();
        runtime.RunFrame();
        Picture picture = screen.ReadScreen();
        if (touch.down || time < clip.finger.back().time + 0.3f) DrawFinger(picture, touch, time - pressedAt);
        encoder.Add(picture);
        // Numbered by filmed frames: game frame 8 of `intro.ogv`, filmed every second frame,
        // becomes `intro_004.png`.
        if (!frames.empty()) {
            WriteFile(frames / fmt::format("{}_{:03}.png", std::filesystem::path(clip.baked).stem().string(),
                                           frame / filmEvery),
                      picture.ToPng());
        }
    }
    // Checked before the film is handed over, so a clip with errors throws and the caller gets no
    // file to write.
    if (runtime.Log().ErrorCount() > 0) throw Error("the game reported errors while {} was filmed", clip.name);
    session.Quit();
    return encoder.Finish();
}

}  // namespace Pevrane
