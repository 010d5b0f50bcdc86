#pragma once

#include "engine/reflect/description.h"

namespace Engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

void Describe(EnumDescription<Wave>& type);

/// A slow, regular wavering.
struct Wobble {
    static void Describe(Description<Wobble>& type);

    float rate = 6;   ///< Hz
    float depth = 0;  ///< as a share of the pitch or the volume
};

/// A second sine that bends the first one's phase, which gives bells, metal and plucked strings their overtones.
struct Clang {
    static void Describe(Description<Clang>& type);

    float ratio = 1;  ///< of its pitch to the tone's
    Curve depth;      ///< radians
};

/// Plays a tone several times: a stutter, or with scatter a shower of debris.
struct Repeats {
    static void Describe(Description<Repeats>& type);

    int count = 1;
    float every = 0.1f;  ///< seconds
    float fade = 1;      ///< the volume of each against the one before
    float rise = 1;      ///< the pitch of each against the one before
    float scatter = 0;   ///< how much time, pitch, volume and side differ at random, from 0 to 1
};

/// One strand of a sound: a wave, through filters, under an envelope. Curves run over seconds from its start.
struct Tone {
    static void Describe(Description<Tone>& type);

    Wave wave = Wave::Sine;
    Curve pitch = Curve::Constant(1);  ///< Hz; in an instrument, times the note's frequency
    float detune = 0;                  ///< adds a twin that is out of tune by this share
    Wobble vibrato;
    Clang clang;

    Curve lowPass;  ///< Hz
    Curve highPass;
    std::vector<Curve> bands;  ///< Hz; only these pass, which makes wind of noise and vowels of a saw
    float resonance = 0.7f;    ///< the sharpness (Q) of the bands, or without any of the low-pass filter
    float drive = 0;           ///< distortion

    float start = 0;              ///< seconds
    float attack = 0.002f;        ///< seconds to full volume
    float decay = 0;              ///< seconds from there to a thousandth of it; 0 for a tone that holds
    std::optional<float> length;  ///< seconds until it is let go; else the note's length, or the sound's
    float release = 0.02f;        ///< seconds from there to silence
    Curve volume = Curve::Constant(1);
    Wobble tremolo;
    float pan = 0;  ///< -1 is left and 1 is right
    Repeats repeat;
};

/// How a tone is played this time.
struct Stroke {
    float frequency = 1;  ///< multiplies the pitch
    float colour = 1;     ///< multiplies the filters' frequencies
    float held = 0;       ///< seconds, for a tone without a length
    std::uint64_t seed = 0;
};

/// The mono samples of one stroke, without the tone's start, pan and repeats.
std::vector<float> RenderTone(const Tone& tone, const Stroke& stroke);

}  // namespace Engine
