/*
 * Runs the game in a desktop window through SDL. Construction opens the window and its OpenGL ES
 * context; after that BeginFrame drives each frame by waiting until it is due, feeding SDL's
 * events to the InputState and returning the seconds since the start. Reading events also
 * refreshes the screen size, the pixel scale and the minimised flag, which set the next wait and
 * whether BeginDrawing allows drawing. Sound runs beside this on SDL's audio thread, which calls
 * the stored source through a pointer to `_sound`, so that member may change only while the audio
 * device is closed.
 */
#include "engine/platform/sdl/window_platform.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/base/error.h"
#include "engine/platform/sdl/sdl_events.h"

namespace Engine {
namespace {

// Frames go on while minimised, one every 0.1 seconds, because events are read only in BeginFrame
// and the window could otherwise neither come back nor quit.
constexpr int minimisedFrameRate = 10;
constexpr int soundBufferFrames = 512;

/// Set when the terminal that started the game has closed. SDL itself turns only SIGINT and SIGTERM into a quit.
volatile std::sig_atomic_t hungUp = 0;

// A signal may arrive in the middle of any call, so the handler only sets a flag. ReadEvents turns
// it into a Quit on the next frame.
extern "C" void OnHangUp(int) {
    hungUp = 1;
}

// A relative path counts as unset: with XDG_DATA_HOME=data and HOME=/home/me the result is
// /home/me/.local/share.
std::filesystem::path DataHome() {
    const auto absolute = [](const char* variable) -> std::optional<std::filesystem::path> {
        const char* value = std::getenv(variable);
        if (!value || *value != '/') return {};
        return value;
    };
    if (const auto dataHome = absolute("XDG_DATA_HOME")) return *dataHome;
    if (const auto home = absolute("HOME")) return *home / ".local/share";
    throw Error("there is no folder to keep progress in: set HOME or XDG_DATA_HOME");
}

// Each call of the device gives 32 bits. The first is widened before the shift, as shifting a
// 32-bit value by 32 is undefined.
std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

void StartVideo() {
    // The click that focuses the window also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("there is no display to open a window on: {}", SDL_GetError());
    // Without a display SDL falls back on a driver whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A hidden driver is accepted when it was asked for by name, through the hint or its
    // environment variable.
    if ((driver == "offscreen" || driver == "dummy") && (!asked || asked != driver)) {
        throw Error("there is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
    }
}

SDL_Window* OpenWindow(const std::string& title) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const ScreenInfo phone;
    int height = phone.height;
    // The window takes at most nine tenths of the usable height, 900 of 1000, and keeps the
    // default height if the desktop cannot be measured.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) height = std::min(height, desktop.h * 9 / 10);
    // Multiplying first keeps the whole-number division exact enough: 900 high in a 9 by 16 shape
    // gives 506 wide, where 9 / 16 alone would give 0. The result is null on failure, which the
    // constructor checks.
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            height * phone.width / phone.height, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, the sound library that SDL loads prints a screen of complaints before our own one line says
/// the same. Its handle stays open, as SDL opens the same library.
void SilenceSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Loading it by name keeps the game from depending on it; where it is missing there is nothing
    // to silence.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreSoundLibraryError);
    }
}

// Runs on SDL's audio thread. The size is in bytes: 512 stereo frames are 4096 bytes, so the
// source is handed 1024 floats to fill.
void FillSound(void* source, Uint8* bytes, int size) {
    (*static_cast<Platform::SoundSource*>(source))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

// Owns what must be released. Handles stay null or 0 until they are opened, so the destructor also
// suits a constructor that threw halfway.
struct WindowPlatform::Devices {
    Devices() {
        // Drops a hang-up left over from an earlier platform in the same process.
        hungUp = 0;
        // As SDL does for its two, a hang-up that was set to be ignored, as by nohup, stays ignored.
        sigaction(SIGHUP, nullptr, &usualHangUp);
        if (usualHangUp.sa_handler != SIG_DFL) return;
        struct sigaction hangUp {};
        hangUp.sa_handler = OnHangUp;
        sigemptyset(&hangUp.sa_mask);
        // System calls that the signal interrupts carry on instead of failing with EINTR.
        hangUp.sa_flags = SA_RESTART;
        sigaction(SIGHUP, &hangUp, nullptr);
    }

    ~Devices() {
        sigaction(SIGHUP, &usualHangUp, nullptr);
        // Sound stops first, so no callback runs during the rest. The context goes before its
        // window, and SDL itself last.
        CloseSound();
        if (haptic) SDL_HapticClose(haptic);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Swapping in 0 makes a second call do nothing, as both SetSoundSource and the destructor call
    // this.
    void CloseSound() {
        if (sound != 0) SDL_CloseAudioDevice(std::exchange(sound, 0));
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_AudioDeviceID sound = 0;
    SDL_Haptic* haptic = nullptr;
    // Set by the first search whether or not it finds a device, so there is no second one.
    bool hapticSought = false;
    struct sigaction usualHangUp {};
};

WindowPlatform::WindowPlatform(const std::string& title, const std::string& folderName)
    : _dataFolder(DataHome() / folderName), _seed(FreshSeed()), _devices(std::make_unique<Devices>()) {
    StartVideo();
    _devices->window = OpenWindow(title);
    if (_devices->window) _devices->context = SDL_GL_CreateContext(_devices->window);
    // One check covers both failures, since without a window the context stays null too.
    if (!_devices->context) throw Error("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
    // Acts on the current context, so it has to follow the context's creation.
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
    _startTicks = SDL_GetPerformanceCounter();
}

// Defaulted here, where Devices is a complete type. `_devices` is declared after `_sound` and so
// destroyed before it, which ends the audio callback while its source still exists.
WindowPlatform::~WindowPlatform() = default;

// Waiting comes before reading, so the frame works with the freshest input.
double WindowPlatform::BeginFrame(int targetFrameRate, InputState& input) {
    AwaitFrame(_minimised ? minimisedFrameRate : targetFrameRate);
    ReadEvents(input);
    return Now();
}

double WindowPlatform::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - _startTicks) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowPlatform::AwaitFrame(int targetFrameRate) {
    // A rate of zero or less means no waiting. At 50 frames a second, a frame due at 1.00 puts the
    // next at 1.02 even if this one woke at 1.005; after a stall until 1.50 the next is due at
    // once, and the missed frames are not made up.
    if (targetFrameRate <= 0) return;
    // Counting from when the last frame was due keeps oversleeping from adding up.
    _frameDue = std::max(_frameDue + 1.0 / targetFrameRate, Now());
    std::this_thread::sleep_for(std::chrono::duration<double>(_frameDue - Now()));
}

void WindowPlatform::MeasureScreen() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(_devices->window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_devices->window, &points.x, &points.y);
    // A window that shrinks to nothing keeps its last layout.
    if (std::min({pixels.x, pixels.y, points.x, points.y}) < 1) return;
    // On a dense display, 1600 pixels across 800 points give a scale of 2.
    _screen = {pixels.x, pixels.y};
    _pixelsPerPoint = Vector2(pixels) / Vector2(points);
}

void WindowPlatform::ReadEvents(InputState& input) {
    // Peeping does not pump again, so the events below are all translated with the size measured
    // here.
    SDL_PumpEvents();
    MeasureScreen();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (const auto translated = Translate(event, _screen, _pixelsPerPoint)) input.Feed(*translated);
    }
    if (hungUp != 0) {
        hungUp = 0;
        input.Feed({InputEvent::Kind::Quit});
    }
    // The state is compared with the last frame's, so Paused and Resumed are each sent once per
    // change, however long the window stays minimised or hidden.
    const bool minimised = SDL_GetWindowFlags(_devices->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(_minimised, minimised) != minimised) {
        input.Feed({minimised ? InputEvent::Kind::Paused : InputEvent::Kind::Resumed});
    }
}

double WindowPlatform::CalendarTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string WindowPlatform::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry without a language, so an empty list also gives English.
    // Otherwise `pt` with country `BR` becomes `pt-BR`, and `pt` alone stays `pt`.
    if (!first || !first->language || std::string_view(first->language) == "C") return "en";
    return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

void WindowPlatform::OpenUrl(const std::string& url) {
    // The desktop's opener would as readily run a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        throw Error("'{}' is not a web or mail address", url);
    }
    if (SDL_OpenURL(url.c_str()) != 0) throw Error("cannot open {}: {}", url, SDL_GetError());
}

void WindowPlatform::EndDrawing() {
    SDL_GL_SwapWindow(_devices->window);
}

bool WindowPlatform::SetSoundSource(SoundSource source) {
    // The audio thread reads `_sound`, so the old device must be closed before the source is
    // replaced. An empty source just turns sound off, which counts as success.
    _devices->CloseSound();
    _sound = std::move(source);
    if (!_sound) return true;
    SilenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = soundBufferFrames,
                               .callback = FillSound,
                               .userdata = &_sound};
    // With no changes allowed, SDL converts to whatever the hardware wants, and FillSound can rely
    // on stereo floats.
    _devices->sound = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_devices->sound == 0) return false;
    // A device opens paused; this starts the callbacks.
    SDL_PauseAudioDevice(_devices->sound, 0);
    return true;
}

void WindowPlatform::PlayHaptic(const HapticPulse& pulse) {
    // A desktop seldom has a device, so looking for one waits until the game first asks.
    if (!std::exchange(_devices->hapticSought, true) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // Stops at the first device that can rumble and closes those that cannot.
        for (int index = 0; index < SDL_NumHaptics() && !_devices->haptic; ++index) {
            SDL_Haptic* device = SDL_HapticOpen(index);
            if (device && SDL_HapticRumbleInit(device) == 0) {
                _devices->haptic = device;
            } else if (device) {
                SDL_HapticClose(device);
            }
        }
    }
    if (!_devices->haptic) return;
    const Rumble rumble = Rumble::Of(pulse);
    if (rumble.strength > 0) SDL_HapticRumblePlay(_devices->haptic, rumble.strength, rumble.milliseconds);
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
/// SDL unloads the GL driver as it quits, and what the driver's globals held would then count as leaked.
extern "C" int dlclose(void*) {
    // Replaces the C library's function for the program; 0 reports success while the library stays
    // loaded.
    return 0;
}

/// Opening the desktop's message bus leaks a kilobyte inside that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
