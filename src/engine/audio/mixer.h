#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/waveform.h"
#include "engine/math/vector.h"

namespace Engine {

/// Adds up the voices that are playing, and counts the frames it has given out. Safe to use from two threads.
class Mixer {
public:
    /// Beyond this, a new voice takes the place of the oldest that does not loop.
    static constexpr int voiceCount = 64;

    /// Tells apart the voices of one player from those of the others.
    using Owner = std::uint64_t;
    /// An owner has at most one main voice.
    enum class Role { Main, Overlapping };

    /// What can change while an owner's voices play.
    struct Controls {
        Vector2 gain{1};  ///< left and right
        float pitch = 1;
        bool loop = false;  ///< for the main voice
        bool paused = false;
    };

    struct Cue {
        std::shared_ptr<const Waveform> waveform;  ///< null for a voice that only keeps time
        double length = 0;                         ///< frames of output at pitch 1
        Role role = Role::Main;
        float volume = 1;
        std::int64_t startFrame = 0;  ///< one that has passed means at once
    };

    void Start(Owner owner, Cue cue, const Controls& controls);
    void Adjust(Owner owner, const Controls& controls);
    /// The voices fade within a few milliseconds, so that they end without a click.
    void Stop(Owner owner, Role role);
    bool IsPlaying(Owner owner, Role role) const;

    std::int64_t Frame() const;
    /// Suspended, it gives silence and its clock stands still.
    void SetSuspended(bool suspended);
    /// Fills interleaved stereo samples, turning down what would be too loud.
    void Mix(std::span<float> samples);
    /// Lets time pass as `Mix` does, at almost no cost.
    void Skip(std::int64_t frames);

private:
    struct Voice {
        /// In the order in which voices are taken for new sounds.
        enum class State { Free, Ending, Playing };

        bool Is(Owner of, Role role) const { return state == State::Playing && owner == of && cue.role == role; }
        bool Loops() const { return controls.loop && cue.role == Role::Main; }
        bool IsFading() const { return controls.paused || state == State::Ending; }
        Vector2 WantedGain() const { return IsFading() ? Vector2() : controls.gain * cue.volume; }
        void AddTo(std::span<float> samples);
        void Skip(std::int64_t frames);
        void MoveOn(double frames);

        State state = State::Free;
        Owner owner = 0;
        Cue cue;
        Controls controls;
        Vector2 gain;       ///< follows the wanted gain, smoothly
        double played = 0;  ///< frames of output at pitch 1
    };

    Voice& VacantVoice();
    void Advance(std::int64_t frames, std::span<float> samples);
    void Limit(std::span<float> samples);

    mutable std::mutex _mutex;
    std::array<Voice, voiceCount> _voices;
    std::int64_t _frame = 0;
    float _limiterGain = 1;
    bool _suspended = false;
};

}  // namespace Engine
