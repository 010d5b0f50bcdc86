#pragma once

#include "engine/assets/record.h"
#include "engine/audio/note_pattern.h"
#include "engine/audio/tone.h"

namespace Engine {

/// The tones that sound together for each note.
class Instrument final : public Record {
public:
    static void Describe(Description<Instrument>& type);

    std::vector<Tone> tones;
};

/// One instrument's line in a piece of music.
struct NoteTrack {
    static void Describe(Description<NoteTrack>& type);

    Ref<Instrument> instrument;
    NotePattern notes;
    float step = 0.5f;           ///< beats
    float from = 0;              ///< beats
    std::optional<float> until;  ///< beats; the notes go round until then, and without it are played once
    float volume = 1;
    float pan = 0;
    float space = 1;  ///< how much of it reaches the echo and the room
};

struct Echo {
    static void Describe(Description<Echo>& type);

    float amount = 0;
    float delay = 0.2f;  ///< seconds; it changes sides each time
    float feedback = 0.3f;
};

struct Room {
    static void Describe(Description<Room>& type);

    float amount = 0;
    float decay = 0.8f;  ///< seconds to a thousandth
};

/// All that a synthesised sound is made from.
struct SoundRecipe {
    static void Describe(Description<SoundRecipe>& type);

    bool IsEmpty() const { return tones.empty() && tracks.empty(); }
    double BeatSeconds() const { return 60.0 / tempo; }
    double Seconds() const { return beats > 0 ? beats * BeatSeconds() : length; }

    float length = 0;       ///< seconds
    float beats = 0;        ///< the length, for music
    float tempo = 120;      ///< beats a minute
    float swing = 0;        ///< the share of a step by which every second one is late
    bool seamless = false;  ///< what rings on past the end sounds at the beginning, so that it loops
    float level = 0.7f;     ///< of its loudest sample
    float drive = 0;        ///< rounds off the peaks, which makes it louder and rougher
    std::vector<Tone> tones;
    std::vector<NoteTrack> tracks;
    Echo echo;
    Room room;
};

/// Makes another take of the same recipe.
struct Variation {
    static void Describe(Description<Variation>& type);

    float speed = 1;  ///< faster is shorter and higher
    int seed = 0;     ///< for noise and scatter
};

}  // namespace Engine
