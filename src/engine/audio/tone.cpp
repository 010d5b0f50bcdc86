/*
 * Renders one stroke of a tone as mono samples. RenderTone asks a TonePlayer how long the stroke
 * lasts and has it fill the samples block by block. Each block first updates pitch, clang depth
 * and filters from the curves, then sends each sample through oscillator or noise, filters,
 * distortion and envelope. Oscillators and filters carry state from sample to sample, so blocks
 * must be filled once and in order.
 */
#include "engine/audio/tone.h"

#include "engine/math/random.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

constexpr float sampleTime = 1.0f / Platform::sampleRate;
/// Curves and filters are brought up to date once in this many samples.
constexpr std::size_t blockSize = 16;

/// Rounds off the step of a saw or a square, which would otherwise fold back as inharmonic whistles.
float StepCorrection(float phase, float step) {
    // Acts only within one step of the jump and bends it into a short curve. A saw at phase 0
    // would be -1; the correction of -1 is subtracted and gives 0, the middle of the jump. A step
    // of 0 meets neither condition, so nothing is divided by it.
    if (phase < step) return -std::pow(phase / step - 1, 2.0f);
    if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2.0f);
    return 0;
}

float SineOf(float turns) {
    return std::sin(2 * pi * turns);
}

// Keeps its phase in turns, as a double so that rounding does not pull long tones out of tune.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : _phase(phase) {}

    /// `step` and `bend` are in turns.
    float Next(Wave wave, float step, float bend = 0) {
        // The bend shifts only where the wave is read, not the stored phase, so it leaves no
        // lasting offset.
        const float phase = Repeat(static_cast<float>(_phase) + bend, 1);
        _phase += step;
        if (_phase >= 1) _phase -= std::floor(_phase);
        switch (wave) {
            // The quarter turn makes it start at 0 and rise, like the sine.
            case Wave::Triangle: return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
            case Wave::Saw: return 2 * phase - 1 - StepCorrection(phase, step);
            case Wave::Square:
                // A square jumps up at 0 and down at half a turn, so it needs two corrections of
                // opposite sign.
                return (phase < 0.5f ? 1.0f : -1.0f) + StepCorrection(phase, step) -
                       StepCorrection(Repeat(phase + 0.5f, 1), step);
            default: return SineOf(phase);
        }
    }

private:
    double _phase;
};

/// A state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    enum class Kind { LowPass, HighPass, Band };

    // Keeps a pointer to the curve, which must outlive the filter. Tune has to run before the
    // first Next, as the gain and scale start at 0.
    Filter(Kind kind, const Curve& frequency, float resonance)
        : _kind(kind), _frequency(&frequency), _damping(1 / resonance) {}

    void Tune(float time, float colour) {
        // The tangent makes up for the way a digital filter squeezes high frequencies. It shoots
        // up towards half the sample rate, hence the clamp.
        _gain = std::tan(pi * std::clamp(_frequency->Evaluate(time) * colour, 10.0f, 20000.0f) * sampleTime);
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    float Next(float input) {
        // `_band` and `_low` are the integrators' memories, not the outputs. `_scale` solves the
        // feedback loop for the current sample, without a sample of delay.
        const float band = _scale * (_band + _gain * (input - _low));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (_kind == Kind::Band) return band;
        return _kind == Kind::LowPass ? low : input - _damping * band - low;
    }

private:
    Kind _kind;
    const Curve* _frequency;
    float _damping;
    float _gain = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

class TonePlayer {
public:
    TonePlayer(const Tone& tone, const Stroke& stroke)
        : _tone(tone), _stroke(stroke), _held(tone.length.value_or(stroke.held)), _noise(stroke.seed) {
        constexpr float flat = 0.7f;
        // The resonance belongs to the bands if there are any; the low-pass then gets a Q that
        // adds no audible peak, as the high-pass does in either case.
        for (const Curve& band : tone.bands) _bands.emplace_back(Filter::Kind::Band, band, tone.resonance);
        if (!tone.lowPass.IsEmpty()) {
            _passes.emplace_back(Filter::Kind::LowPass, tone.lowPass, _bands.empty() ? tone.resonance : flat);
        }
        if (!tone.highPass.IsEmpty()) _passes.emplace_back(Filter::Kind::HighPass, tone.highPass, flat);
    }

    float Seconds() const {
        const float released = _held + _tone.release;
        // A decaying tone ends when it has fallen to a thousandth, even if it is held longer: with
        // an attack of 0.1 s and a decay of 0.5 s it lasts at most 0.6 s.
        return _tone.decay > 0 ? std::min(released, _tone.attack + _tone.decay) : released;
    }

    void Fill(std::span<float> block, float time) {
        Tune(time);
        const auto size = static_cast<float>(block.size());
        float volume = VolumeAt(time);
        // The volume runs in a straight line to its value at the next block's start. Holding it
        // for a whole block would make audible steps.
        const float change = (VolumeAt(time + size * sampleTime) - volume) / size;
        for (float& sample : block) {
            sample = Shape(NextWave()) * volume;
            volume += change;
        }
    }

private:
    void Tune(float time) {
        const float vibrato = 1 + _tone.vibrato.depth * SineOf(_tone.vibrato.rate * time);
        // Steps stay below half a turn per sample, beyond which a pitch would fold back down.
        _step = std::clamp(_tone.pitch.Evaluate(time) * _stroke.frequency * vibrato * sampleTime, 0.0f, 0.45f);
        _bend = _tone.clang.depth.Evaluate(time) / (2 * pi);
        for (Filter& filter : _bands) filter.Tune(time, _stroke.colour);
        for (Filter& filter : _passes) filter.Tune(time, _stroke.colour);
    }

    float VolumeAt(float time) const {
        const float attack = Clamp01(time / _tone.attack);
        // Falls evenly in decibels: halfway through the decay about 0.032 is left.
        const float decay = _tone.decay > 0 ? std::pow(0.001f, std::max(time - _tone.attack, 0.0f) / _tone.decay) : 1;
        const float release = 1 - Clamp01((time - _held) / _tone.release);
        // Tremolo only takes volume away: a depth of 0.4 swings between 0.6 and 1.
        const float tremolo = 1 - _tone.tremolo.depth * (1 - SineOf(_tone.tremolo.rate * time)) / 2;
        return _tone.volume.Evaluate(time) * attack * decay * release * tremolo;
    }

    float NextWave() {
        if (_tone.wave == Wave::Noise) return _noise.Range(-1.0f, 1.0f);
        const float bend = _bend == 0 ? 0 : _bend * _clang.Next(Wave::Sine, _step * _tone.clang.ratio);
        if (_tone.detune == 0) return _first.Next(_tone.wave, _step, bend);
        // The two go half the detune to either side, so 0.01 plays at 0.995 and 1.005 of the
        // pitch, which stays in the middle. Halving the sum keeps the level.
        return (_first.Next(_tone.wave, _step * (1 - _tone.detune / 2), bend) +
                _twin.Next(_tone.wave, _step * (1 + _tone.detune / 2), bend)) /
               2;
    }

    float Shape(float sample) {
        if (!_bands.empty()) {
            float sum = 0;
            for (Filter& band : _bands) sum += band.Next(sample);
            // A band peaks at Q times its input but narrows as Q grows, so noise comes out louder
            // by the root of Q. Dividing by it evens that out.
            sample = sum / std::sqrt(_tone.resonance);
        }
        for (Filter& filter : _passes) sample = filter.Next(sample);
        // Distorts before Fill applies the envelope, so the tone keeps its character as it fades.
        return _tone.drive > 0 ? std::tanh(sample * (1 + _tone.drive)) : sample;
    }

    const Tone& _tone;
    Stroke _stroke;
    float _held;
    RandomSource _noise;
    Oscillator _first;
    // Starts a fifth of a turn ahead, so that the pair does not begin in step.
    Oscillator _twin{0.2f};
    Oscillator _clang;
    std::vector<Filter> _bands;
    std::vector<Filter> _passes;
    float _step = 0;
    float _bend = 0;
};

}  // namespace

std::vector<float> RenderTone(const Tone& tone, const Stroke& stroke) {
    TonePlayer player(tone, stroke);
    std::vector<float> samples(static_cast<std::size_t>(player.Seconds() * Platform::sampleRate));
    for (std::size_t first = 0; first < samples.size(); first += blockSize) {
        player.Fill(std::span(samples).subspan(first, std::min(blockSize, samples.size() - first)),
                    static_cast<float>(first) * sampleTime);
    }
    return samples;
}

}  // namespace Engine
