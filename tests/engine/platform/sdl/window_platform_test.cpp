/*
 * Opens a real window on a virtual display and checks the events, settings, sound and errors that
 * come out of it. The fixture performs actions on the window by its title; their effects are
 * picked up while frames run, so RunUntil pumps frames and gathers the events in a list, from
 * which Await takes the next of a kind. Since Await drops what came before, a test has to wait for
 * events in the order in which they happen.
 */
#include "engine/platform/sdl/window_platform.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include <GLES3/gl3.h>

#include "support/scene_test.h"
#include "support/virtual_display.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WindowPlatformTest : public testing::Test {
protected:
    WindowPlatformTest() {
        setenv("XDG_DATA_HOME", "/data/home", true);
        // As in a terminal, whatever the process that started the tests chose to ignore.
        std::signal(SIGHUP, SIG_DFL);
        // Built here and not as a plain member, so that the environment and the signal are set
        // before the window opens.
        window.emplace("Probe", "probe");
    }

    void Perform(const std::string& actions) { display.Perform("Probe", actions); }

    // Gives up after 1000 frames. The failed assertion then ends this method alone and the caller
    // goes on, which is why Await looks at the list again.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1000 && !condition(); ++frame) {
            input.BeginFrame();
            window->BeginFrame(100, input);
            events.insert(events.end(), input.Events().begin(), input.Events().end());
        }
        ASSERT_TRUE(condition());
    }

    /// The next event of that kind; those before it are dropped.
    InputEvent Await(Kind kind) {
        const auto next = [&] { return std::ranges::find(events, kind, &InputEvent::kind); };
        RunUntil([&] { return next() != events.end(); });
        if (next() == events.end()) return {};
        const InputEvent event = *next();
        events.erase(events.begin(), next() + 1);
        return event;
    }

    VirtualDisplay display;
    std::optional<WindowPlatform> window;
    InputState input;
    std::vector<InputEvent> events;
};

TEST_F(WindowPlatformTest, ADragArrivesInPixelsFromTheBottomLeftBeforeAndAfterAResize) {
    EXPECT_EQ(window->Screen(), (ScreenInfo{540, 960}));
    for (const ScreenInfo screen : {ScreenInfo{540, 960}, ScreenInfo{800, 400}}) {
        Perform(fmt::format("windowsize %1 {} {}", screen.width, screen.height));
        RunUntil([&] { return window->Screen() == screen; });
        Perform(
            "mousemove --window %1 100 50 mousedown 1 sleep 0.05 mousemove --window %1 300 200 sleep 0.05 mouseup 1");
        // Half a pixel is added for the pixel's centre, and y is counted from below: 50 down in a
        // height of 960 is 960 - 50.5 = 909.5.
        EXPECT_EQ(Await(Kind::PointerDown).position, Vector2(100.5, screen.height - 50.5));
        EXPECT_EQ(Await(Kind::PointerUp).position, Vector2(300.5, screen.height - 200.5));
    }
    ASSERT_TRUE(window->BeginDrawing());
    EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), HasSubstr("OpenGL ES 3"));
    window->EndDrawing();
}

TEST_F(WindowPlatformTest, HearsKeysHidingAndTheRequestToQuit) {
    Perform("windowfocus --sync %1");
    Await(Kind::FocusGained);
    Perform("key --window 0 grave Left A");
    EXPECT_EQ(Await(Kind::KeyDown).key, Key::Backquote);
    EXPECT_EQ(Await(Kind::KeyDown).key, Key::Left);
    EXPECT_EQ(Await(Kind::Text).text, "A");

    Perform("windowunmap %1");
    Await(Kind::Paused);
    EXPECT_FALSE(window->BeginDrawing());
    Perform("windowmap %1");
    Await(Kind::Resumed);

    // As from a terminal: Control-C, a kill and closing the terminal itself.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // By default each of these signals ends the process, so the test gets past this line only
        // if the window has taken them over.
        std::raise(signal);
        Await(Kind::Quit);
    }
}

TEST_F(WindowPlatformTest, TakesWhatItNeedsFromTheSystem) {
    EXPECT_EQ(window->DataFolder(), "/data/home/probe");
    setenv("LANG", "pt_BR.UTF-8", true);
    EXPECT_EQ(window->Language(), "pt-BR");
    EXPECT_THAT([&] { window->OpenUrl("file:///bin/sh"); }, ThrowsMessage<Error>(HasSubstr("not a web")));

    // Atomic, since SDL asks for sound on a thread of its own.
    std::atomic<bool> asked = false;
    const auto silence = [&](std::span<float> samples) {
        std::ranges::fill(samples, 0.0f);
        asked = true;
    };
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_FALSE(window->SetSoundSource(silence));
    setenv("SDL_AUDIODRIVER", "dummy", true);
    EXPECT_TRUE(window->SetSoundSource(silence));
    RunUntil([&] { return asked.load(); });
    // The source refers to `asked`, so it is taken away before that goes out of scope.
    window->SetSoundSource({});
}

/// What `action` writes to standard error, from the process's own libraries too.
std::string StandardErrorOf(const std::function<void()>& action) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int kept = dup(STDERR_FILENO);
    // Swapping the descriptor and not the stream also catches what is written past stdio.
    dup2(fileno(capture), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    // Both descriptors share one file offset, so the position tells how much was written.
    std::string said(static_cast<std::size_t>(std::ftell(capture)), '\0');
    std::rewind(capture);
    said.resize(std::fread(said.data(), 1, said.size(), capture));
    std::fclose(capture);
    return said;
}

TEST_F(WindowPlatformTest, LeavesTheTellingOfAMissingSoundCardToTheGame) {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "hw:99", true);
    const std::string said = StandardErrorOf([&] { EXPECT_FALSE(window->SetSoundSource([](std::span<float>) {})); });
    unsetenv("AUDIODEV");
    EXPECT_EQ(said, "");
}

// The fixture is not used, as it would start a display.
TEST(WindowPlatform, SaysWhatIsMissing) {
    for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("WAYLAND_DISPLAY", "none", true);
    setenv("XDG_DATA_HOME", "/data/home", true);
    const auto open = [] { const WindowPlatform window("Probe", "probe"); };
    EXPECT_THAT(open, ThrowsMessage<Error>(HasSubstr("no display")));
    // This driver needs no display, so opening gets as far as OpenGL before it fails.
    setenv("SDL_VIDEODRIVER", "dummy", true);
    EXPECT_THAT(open, ThrowsMessage<Error>(HasSubstr("OpenGL ES 3.0")));
}

}  // namespace
}  // namespace Engine
