/*
 * Renders a recipe into 16-bit stereo. Arrangement lays tones and notes into a float mix and,
 * alongside it, a mono send that feeds echo and room. The finished mix then loses its rumble,
 * changes speed, is brought to its length, is distorted if asked, and is scaled and quantised.
 * Random draws come from one source seeded by the variation, so the order in which tones are added
 * is part of the sound.
 */
#include "engine/audio/synthesis.h"

#include "engine/audio/ambience.h"
#include "engine/audio/waveform.h"
#include "engine/base/checksum.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

/// To be raised when a change to this folder makes a recipe sound different, so that sounds are baked again.
constexpr int synthesisVersion = 1;
/// How long a seamless sound may ring on into its next round.
constexpr double longestRing = 4;

std::size_t FrameAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * Platform::sampleRate));
}

/// Where and how loud something goes into the mix.
struct Placement {
    // `time` is in seconds, and `space` is the share that also goes to echo and room.
    double time = 0;
    float volume = 1;
    float pan = 0;
    float space = 1;
};

/// Lays a recipe's tones and notes down at their own speed.
class Arrangement {
public:
    // The extra frame gives ChangeSpeed a right-hand neighbour for the last frame it reads. The
    // recipe is kept by reference and must outlive the arrangement.
    Arrangement(const SoundRecipe& recipe, int seed)
        : _recipe(recipe),
          _random(static_cast<std::uint64_t>(seed)),
          _mix(FrameAt(recipe.Seconds() + (recipe.seamless ? longestRing : 0)) + 1),
          _sent(_mix.size()) {}

    // Can run only on an expiring arrangement, because it moves the mix out. Echo and room come
    // last, as they work from the send that the tones and notes have filled.
    std::vector<Vector2> Render() && {
        for (const Tone& tone : _recipe.tones) {
            AddTone(tone, {.held = static_cast<float>(_recipe.Seconds()), .seed = _random.Bits()}, {});
        }
        for (const NoteTrack& track : _recipe.tracks) AddTrack(track);
        AddEcho(_recipe.echo, _sent, _mix);
        AddRoom(_recipe.room, _sent, _mix);
        return std::move(_mix);
    }

private:
    void AddTrack(const NoteTrack& track) {
        // `from` and `until` are in beats. From 4 until 8 with a step of 0.25 makes 16 steps; a
        // pattern of 6 then starts at 0, 6 and 12, and its last round loses the notes at steps 4
        // and 5. Without `until` the pattern plays once.
        const double steps = track.until ? (*track.until - track.from) / track.step : track.notes.steps;
        for (int round = 0; round < steps; round += track.notes.steps) {
            for (const NotePattern::Note& note : track.notes.notes) {
                if (round + note.step < steps) AddNote(track, note, round + note.step);
            }
        }
    }

    void AddNote(const NoteTrack& track, const NotePattern::Note& note, int step) {
        const double stepSeconds = track.step * _recipe.BeatSeconds();
        // Odd steps come late by a share of a step: with a swing of 0.2 and steps of 0.125 s, step
        // 3 starts at 0.4 s instead of 0.375 s.
        const double late = step % 2 * _recipe.swing;
        const Placement placement{track.from * _recipe.BeatSeconds() + (step + late) * stepSeconds,
                                  track.volume * note.volume, track.pan, track.space};
        // The seed starts at 0 for each note, not at a random number, so that a repeated note
        // finds its samples in `_rendered`.
        Stroke stroke{.frequency = note.frequency, .held = static_cast<float>(note.steps * stepSeconds)};
        for (const Tone& tone : track.instrument->tones) {
            AddTone(tone, stroke, placement);
            ++stroke.seed;
        }
    }

    void AddTone(const Tone& tone, const Stroke& first, const Placement& at) {
        const Repeats& repeat = tone.repeat;
        // Each call draws anew. The braces of the placement below are evaluated left to right,
        // which fixes the order of the draws for time, volume and pan.
        const auto scatter = [&] { return repeat.scatter * _random.Range(-1.0f, 1.0f); };
        for (int index = 0; index < repeat.count; ++index) {
            const auto count = static_cast<float>(index);
            const float shift = std::pow(repeat.rise, count) * std::exp2(scatter());
            // The shift moves the filters along with the pitch, so a higher repeat is also
            // brighter. With a rise of 2, the third repeat is at four times both.
            const Stroke stroke{first.frequency * shift, shift, first.held, first.seed + index};
            Add(Rendered(tone, stroke), {at.time + tone.start + std::max(count + scatter(), 0.0f) * repeat.every,
                                         at.volume * std::pow(repeat.fade, count) * (1 + scatter() / 2),
                                         at.pan + tone.pan + scatter(), at.space});
        }
    }

    /// Music plays the same few notes over and over.
    const std::vector<float>& Rendered(const Tone& tone, const Stroke& stroke) {
        // Keyed by the tone's address, so the recipe's tones must stay where they are. Volume and
        // pan are applied in Add and need no place in the key. A map's entries do not move, which
        // keeps the returned reference valid.
        const auto [entry, isNew] = _rendered.try_emplace({&tone, stroke.frequency, stroke.held, stroke.seed});
        if (isNew) entry->second = RenderTone(tone, stroke);
        return entry->second;
    }

    void Add(std::span<const float> samples, const Placement& at) {
        // Panning only turns down the far side: 0 leaves both at full volume, 0.5 halves the left.
        // The send below ignores pan.
        const Vector2 gain = Vector2(Clamp01(1 - at.pan), Clamp01(1 + at.pan)) * at.volume;
        const std::size_t first = FrameAt(at.time);
        // Whatever rings past the end of the mix is dropped.
        for (std::size_t frame = first; frame < std::min(first + samples.size(), _mix.size()); ++frame) {
            const float sample = samples[frame - first];
            _mix[frame].x += sample * gain.x;
            _mix[frame].y += sample * gain.y;
            _sent[frame] += sample * at.volume * at.space;
        }
    }

    const SoundRecipe& _recipe;
    RandomSource _random;
    std::vector<Vector2> _mix;
    std::vector<float> _sent;
    std::map<std::tuple<const Tone*, float, float, std::uint64_t>, std::vector<float>> _rendered;
};

/// Takes out what is too low to hear and would only use up headroom.
void RemoveRumble(std::span<Vector2> frames) {
    // The factor of a one-pole low-pass at about 25 Hz. `rumble` follows the slow part of the
    // signal, and taking it away leaves the rest.
    constexpr float share = 2 * pi * 25 / Platform::sampleRate;
    Vector2 rumble;
    for (Vector2& frame : frames) {
        rumble += (frame - rumble) * share;
        frame -= rumble;
    }
}

void ChangeSpeed(std::vector<Vector2>& frames, double speed) {
    // Nine frames at speed 2 become four, read at 0, 2, 4 and 6. At speed 0.5 they become 16, the
    // last read at 7.5 between frames 7 and 8, so `before + 1` stays inside.
    std::vector<Vector2> changed(static_cast<std::size_t>(static_cast<double>(frames.size() - 1) / speed));
    for (std::size_t frame = 0; frame < changed.size(); ++frame) {
        const double position = static_cast<double>(frame) * speed;
        const auto before = static_cast<std::size_t>(position);
        changed[frame] = Lerp(frames[before], frames[before + 1], static_cast<float>(position - std::floor(position)));
    }
    frames = std::move(changed);
}

void WrapRound(std::vector<Vector2>& frames, std::size_t length) {
    // Adds the tail onto the start, so that the end runs on into the next round. With a length of
    // 10, frame 23 lands on frame 3. The length must not be 0, which FramesOf sees to.
    for (std::size_t frame = length; frame < frames.size(); ++frame) frames[frame % length] += frames[frame];
    frames.resize(length);
}

void FadeEnd(std::vector<Vector2>& frames, std::size_t length) {
    frames.resize(length);
    const std::size_t fade = length / 8;
    // Counts back from the last frame, which is brought to silence so that the cut does not click.
    for (std::size_t left = 0; left < fade; ++left) {
        frames[length - 1 - left] *= SmoothStep(0, static_cast<float>(fade), static_cast<float>(left));
    }
}

void Normalise(std::span<Vector2> frames, float level) {
    float peak = 0;
    for (const Vector2& frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    // Silence has no peak to divide by. Both sides otherwise share one factor, which keeps their
    // balance.
    if (peak == 0) return;
    for (Vector2& frame : frames) frame *= level / peak;
}

void Saturate(std::span<Vector2> frames, float drive) {
    // Setting the peak first makes the drive act alike on quiet and loud mixes. At a drive of 2
    // the peak comes out at 0.96 and a sample a quarter as high at 0.46.
    Normalise(frames, drive);
    for (Vector2& frame : frames) frame = glm::tanh(frame);
}

}  // namespace

std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe, const Variation& variation) {
    std::vector<Vector2> frames = Arrangement(recipe, variation.seed).Render();
    RemoveRumble(frames);
    // Has to come before the length is set, since FramesOf counts frames at the new speed.
    if (variation.speed != 1) ChangeSpeed(frames, variation.speed);
    (recipe.seamless ? WrapRound : FadeEnd)(frames, FramesOf(recipe, variation));
    if (recipe.drive > 0) Saturate(frames, recipe.drive);
    // Comes after the distortion, which changes the peak.
    Normalise(frames, recipe.level);

    std::vector<std::int16_t> samples;
    samples.reserve(2 * frames.size());
    for (const Vector2& frame : frames) {
        samples.push_back(Quantise(frame.x));
        samples.push_back(Quantise(frame.y));
    }
    return samples;
}

std::size_t FramesOf(const SoundRecipe& recipe, const Variation& variation) {
    return std::max<std::size_t>(FrameAt(recipe.Seconds() / variation.speed), 1);
}

std::string Fingerprint(const SoundRecipe& recipe, const Variation& variation) {
    Checksum checksum;
    checksum.Add(WriteJson(recipe)).Add(WriteJson(variation));
    // Hashes the tones behind each instrument pointer too, so that editing an instrument changes
    // the fingerprint of the sounds that play it.
    for (const NoteTrack& track : recipe.tracks) checksum.Add(WriteJson(track.instrument->tones));
    return fmt::format("sound {} {:x}", synthesisVersion, checksum.Value());
}

}  // namespace Engine
