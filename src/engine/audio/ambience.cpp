#include "engine/audio/ambience.h"

#include "engine/platform/platform.h"

namespace Engine {
namespace {

class Delay {
public:
    explicit Delay(float seconds) : _samples(static_cast<std::size_t>(seconds * Platform::sampleRate)) {}

    float Oldest() const { return _samples[_next]; }
    /// The oldest sample with its highs worn off, as by a wall.
    float Dulled() { return _dulled += (Oldest() - _dulled) * 0.45f; }

    void Push(float sample) {
        // Denormal numbers are slow, and a dying tail would end in nothing else.
        _samples[_next] = sample + 1e-18f;
        if (++_next == _samples.size()) _next = 0;
    }

private:
    std::vector<float> _samples;
    std::size_t _next = 0;
    float _dulled = 0;
};

/// Smears a click into a wash without colouring it.
float Diffuse(Delay& delay, float input) {
    constexpr float gain = 0.6f;
    const float delayed = delay.Oldest();
    const float stored = input + gain * delayed;
    delay.Push(stored);
    return delayed - gain * stored;
}

}  // namespace

void AddEcho(const Echo& echo, std::span<const float> sent, std::span<Vector2> mix) {
    if (echo.amount == 0) return;
    Delay left(echo.delay);
    Delay right(echo.delay);
    for (std::size_t frame = 0; frame < sent.size(); ++frame) {
        const Vector2 back(left.Dulled(), right.Dulled());
        left.Push(sent[frame] + back.y * echo.feedback);
        right.Push(back.x * echo.feedback);
        mix[frame] += back * echo.amount;
    }
}

/// Four delays of unrelated lengths that each feed all the others.
void AddRoom(const Room& room, std::span<const float> sent, std::span<Vector2> mix) {
    if (room.amount == 0) return;
    const Vector4 seconds(0.0297f, 0.0371f, 0.0433f, 0.0539f);
    const Vector4 kept = glm::pow(Vector4(0.001f), seconds / room.decay);
    std::array walls{Delay(seconds.x), Delay(seconds.y), Delay(seconds.z), Delay(seconds.w)};
    std::array diffusers{Delay(0.0031f), Delay(0.0053f), Delay(0.0089f), Delay(0.0127f)};
    for (std::size_t frame = 0; frame < sent.size(); ++frame) {
        float input = sent[frame];
        for (Delay& diffuser : diffusers) input = Diffuse(diffuser, input);
        const float a = walls[0].Dulled() * kept.x;
        const float b = walls[1].Dulled() * kept.y;
        const float c = walls[2].Dulled() * kept.z;
        const float d = walls[3].Dulled() * kept.w;
        walls[0].Push(input + (a + b + c + d) / 2);
        walls[1].Push(input + (a - b + c - d) / 2);
        walls[2].Push(input + (a + b - c - d) / 2);
        walls[3].Push(input + (a - b - c + d) / 2);
        mix[frame] += Vector2(a + c, b - d) * (room.amount / 2);
    }
}

}  // namespace Engine
