#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>

#include "app/close_window.h"
#include "core/product.h"
#include "engine/base/files.h"
#include "support/file_locks.h"
#include "support/virtual_display.h"

namespace Pevrane {
namespace {

using namespace std::chrono_literals;

/// The game's own program, started as a player would start it, with nothing but the window to talk to.
class GameProgram {
public:
    /// What it writes to the standard error stream goes to `errors`, when that is given.
    explicit GameProgram(const std::filesystem::path& dataHome, const std::filesystem::path& errors = {}) {
        setenv("XDG_DATA_HOME", dataHome.c_str(), true);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!errors.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        }
        // It hears a hang-up as from a terminal, whatever the process that started the tests chose to ignore.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t hangUp;
        sigemptyset(&hangUp);
        sigaddset(&hangUp, SIGHUP);
        posix_spawnattr_setsigdefault(&attributes, &hangUp);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        const char* command[] = {KELVRIM, nullptr};
        const int failure =
            posix_spawn(&_process, KELVRIM, &actions, &attributes, const_cast<char**>(command), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw Error("cannot start {}", KELVRIM);
    }

    ~GameProgram() {
        if (_process == 0) return;
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

    pid_t Process() const { return _process; }

    /// Its exit code, or -1 when it has not ended within a minute or was killed.
    int Ended() {
        for (auto waited = 0ms; waited < 60s; waited += 50ms) {
            int status = 0;
            if (waitpid(_process, &status, WNOHANG) == _process) {
                _process = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

private:
    pid_t _process = 0;
};

/// What the game's window shows, in grey levels from 0 to 1.
class WindowPicture {
public:
    WindowPicture() : _display(XOpenDisplay(nullptr)) {
        if (!_display) throw Error("there is no display");
    }
    ~WindowPicture() { XCloseDisplay(_display); }

    void Find() {
        const std::string command = fmt::format("xdotool search --sync --name {}", productName);
        FILE* answer = popen(command.c_str(), "r");
        if (!answer || std::fscanf(answer, "%lu", &_window) != 1) throw Error("no window named {}", productName);
        pclose(answer);
        XWindowAttributes attributes{};
        XGetWindowAttributes(_display, _window, &attributes);
        _width = attributes.width;
        _height = attributes.height;
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// A place given in shares of the window, as xdotool takes it.
    std::string At(float x, float y) const {
        return fmt::format("{:.0f} {:.0f}", x * static_cast<float>(_width), y * static_cast<float>(_height));
    }
    /// The actions of a quick stroke through three places.
    std::string Stroke(Vector2 from, Vector2 through, Vector2 to) const {
        return fmt::format(
            "mousemove --window %1 {} mousedown 1 sleep 0.03 mousemove --window %1 {} sleep 0.03 "
            "mousemove --window %1 {} sleep 0.03 mouseup 1",
            At(from.x, from.y), At(through.x, through.y), At(to.x, to.y));
    }

    /// The band where the menu has its title, and a level its progress bar and hints.
    std::vector<float> Title() const {
        const int top = _height * 11 / 100;
        XImage* image = XGetImage(_display, _window, 0, top, _width, _height * 23 / 100 - top, AllPlanes, ZPixmap);
        if (!image) throw Error("the window cannot be read");
        std::vector<float> grey;
        for (int y = 0; y < image->height; y += 2) {
            for (int x = 0; x < image->width; x += 2) {
                const unsigned long pixel = XGetPixel(image, x, y);
                grey.push_back(static_cast<float>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) /
                               (3 * 255.0f));
            }
        }
        XDestroyImage(image);
        return grey;
    }

    /// The title band, once it has stopped changing with its grey levels spread at least that far.
    std::vector<float> Settled(float spread = 0) const;

    /// The mean grey level of a band across the window, from `top` to `bottom` in shares of its height.
    float Brightness(float top, float bottom) const {
        const int from = static_cast<int>(top * static_cast<float>(_height));
        const int rows = std::max(1, static_cast<int>((bottom - top) * static_cast<float>(_height)));
        XImage* image = XGetImage(_display, _window, 0, from, _width, rows, AllPlanes, ZPixmap);
        if (!image) throw Error("the window cannot be read");
        float sum = 0;
        int count = 0;
        for (int y = 0; y < image->height; y += 4) {
            for (int x = 0; x < image->width; x += 4, ++count) {
                const unsigned long pixel = XGetPixel(image, x, y);
                sum += static_cast<float>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / (3 * 255.0f);
            }
        }
        XDestroyImage(image);
        return sum / static_cast<float>(count);
    }

private:
    Display* _display;
    Window _window = 0;
    int _width = 0;
    int _height = 0;
};

/// Tries `done` every quarter of a second for a minute.
bool Eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(250ms)) {
        if (done()) return true;
    }
    return false;
}

float MeanDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<float>(a.size());
}

float Mean(const std::vector<float>& grey) {
    float mean = 0;
    for (float value : grey) mean += value / static_cast<float>(grey.size());
    return mean;
}

/// How far the grey levels spread: little on the plain loading screen, much under the menu's title.
float Spread(const std::vector<float>& grey) {
    const float mean = Mean(grey);
    float variance = 0;
    for (float value : grey) variance += (value - mean) * (value - mean) / static_cast<float>(grey.size());
    return std::sqrt(variance);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::vector<float> WindowPicture::Settled(float spread) const {
    std::vector<float> last = Title();
    const bool settled = Eventually([&] {
        std::vector<float> now = Title();
        std::swap(now, last);
        return MeanDifference(now, last) < 0.002f && Spread(last) >= spread;
    });
    if (!settled) throw Error("the window never stands still");
    return last;
}

/// Whether the title band shows the menu whose band was `menu`. Another level's scenery shows through the title by a
/// few hundredths, a level itself or its end by over a tenth.
bool ShowsTheMenu(const WindowPicture& picture, const std::vector<float>& menu) {
    return MeanDifference(picture.Title(), menu) < 0.09f;
}

/// Ends the level with a win from the console and presses continue on the win's ribbon, which brings the menu of the
/// next level with the same title as `menu`. A tap on that menu would start the level, so a tap is tried again only
/// while the ribbon stays, however long the load that follows a tap may take on a busy machine.
bool WinAndContinue(const VirtualDisplay& display, const WindowPicture& picture, const std::vector<float>& menu,
                    const std::function<void()>& afterTheWin = {}) {
    const auto act = [&](std::string_view actions) { display.Perform(productName, actions); };
    // Typing goes to the window that has the focus.
    act("windowfocus --sync %1 key grave sleep 0.5 type 'SetGameState GameOver Success false'");
    act("key Return");
    if (afterTheWin) afterTheWin();
    act("key grave");
    // The console's panel is dark, the win's ribbon bright.
    if (!Eventually([&] { return Mean(picture.Title()) > 0.3f; })) {
        ADD_FAILURE() << "the console stays open";
        return false;
    }
    // The ribbon moves as it comes in, and by a twentieth at most while it stays.
    std::this_thread::sleep_for(1s);
    const std::vector<float> ribbon = picture.Title();
    const bool pressed = Eventually([&] {
        act(fmt::format("mousemove --window %1 {} click 1", picture.At(0.5f, 0.83f)));
        for (int look = 0; look < 12; ++look, std::this_thread::sleep_for(250ms)) {
            if (MeanDifference(picture.Title(), ribbon) > 0.15f) return true;
        }
        return false;
    });
    return pressed && Eventually([&] { return ShowsTheMenu(picture, menu); });
}

// The window is watched, not the game: the test waits for what the screen shows rather than for a time.
TEST(TheGameProgram, IsTappedAndSwipedInAWindowAndQuitsWithItsProgressSaved) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const std::filesystem::path save = data.Path() / "kelvrim/save";
    GameProgram game(data.Path());
    WindowPicture picture;
    picture.Find();
    const auto act = [&](std::string_view actions) { display.Perform(productName, actions); };

    // The loading screen is plain, and the menu's title stands still.
    const std::vector<float> menu = picture.Settled(0.1f);
    const auto showsTheMenu = [&] { return ShowsTheMenu(picture, menu); };

    ASSERT_TRUE(Eventually([&] {
        act(fmt::format("mousemove --window %1 {} click 1", picture.At(0.5f, 0.62f)));
        return !showsTheMenu();
    })) << "the tap did not start the level";
    act(picture.Stroke({0.2f, 0.5f}, {0.5f, 0.48f}, {0.8f, 0.46f}));

    // The win is stored at once as the next level.
    ASSERT_TRUE(WinAndContinue(display, picture, menu, [&] {
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(save); }));
        EXPECT_THAT(ReadAll(save), testing::HasSubstr("pvn.level 1:1"));
    })) << "continue was not pressed";

    act("windowfocus --sync %1");
    CloseFocusedWindow();
    EXPECT_EQ(game.Ended(), 0);
    EXPECT_THAT(ReadAll(save), testing::HasSubstr("pvn.level 1:1"));
}

// A first player meets the swipe's clip over the paused game, closes it, is shown the hint and swipes; the next level
// brings the grab's clip. What the window shows is all that the test reads.
TEST(TheGameProgram, WalksANewPlayerThroughTheFirstStepsWithClipsThatPauseAndClose) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    GameProgram game(data.Path());
    WindowPicture picture;
    picture.Find();
    const auto act = [&](std::string_view actions) { display.Perform(productName, actions); };
    const std::vector<float> menu = picture.Settled(0.1f);
    // The clip's dark veil covers the hands and the floor at the bottom of the window, which are bright in play.
    const auto showsAClip = [&] { return picture.Brightness(0.9f, 0.98f) < 0.3f; };
    const auto tap = [&](float x, float y) { act(fmt::format("mousemove --window %1 {} click 1", picture.At(x, y))); };
    const float closeButton = 0.855f;

    ASSERT_FALSE(showsAClip());
    ASSERT_TRUE(Eventually([&] {
        tap(0.5f, 0.62f);
        return MeanDifference(picture.Title(), menu) > 0.09f;
    })) << "the tap did not start the level";
    ASSERT_TRUE(Eventually(showsAClip)) << "the swipe's clip did not show";
    // The paused game stands still behind the veil while the clip plays on.
    const std::vector<float> paused = picture.Title();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(MeanDifference(picture.Title(), paused), 0.01f);

    ASSERT_TRUE(Eventually([&] {
        tap(0.5f, closeButton);
        return !showsAClip();
    })) << "the clip did not close";
    // The hint is up, and the runners wait for the first stroke.
    const std::vector<float> hinted = picture.Settled();
    act(picture.Stroke({0.5f, 0.7f}, {0.5f, 0.6f}, {0.5f, 0.45f}));
    EXPECT_TRUE(Eventually([&] { return MeanDifference(picture.Title(), hinted) > 0.02f; }))
        << "the hint stayed after the stroke";

    ASSERT_TRUE(WinAndContinue(display, picture, menu)) << "continue was not pressed";
    ASSERT_TRUE(Eventually([&] {
        tap(0.5f, 0.62f);
        return showsAClip();
    })) << "the grab's clip did not show";
    ASSERT_TRUE(Eventually([&] {
        tap(0.5f, closeButton);
        return !showsAClip();
    }));

    act("windowfocus --sync %1");
    CloseFocusedWindow();
    EXPECT_EQ(game.Ended(), 0);
}

TEST(TheGameProgram, TurnsAwayASecondCopyAndSavesWhenItsTerminalCloses) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const std::filesystem::path folder = data.Path() / "kelvrim", errors = data.Path() / "errors";
    GameProgram first(data.Path());
    ASSERT_TRUE(Eventually([&] { return HoldsAFileLock(first.Process()); }));

    const auto before = ReadAll(folder / "save.lock");
    const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
    GameProgram second(data.Path(), errors);
    EXPECT_EQ(second.Ended(), 1);
    EXPECT_THAT(ReadAll(errors), testing::HasSubstr("the game is already running"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), files);
    EXPECT_EQ(ReadAll(folder / "save.lock"), before);

    // Once the menu shows, there is progress to save.
    WindowPicture picture;
    picture.Find();
    picture.Settled(0.1f);
    kill(first.Process(), SIGHUP);
    EXPECT_EQ(first.Ended(), 0);
    EXPECT_THAT(ReadAll(folder / "save"), testing::HasSubstr("pvn.level"));
}

}  // namespace
}  // namespace Pevrane
