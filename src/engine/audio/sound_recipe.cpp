/*
 * Describes the fields of a sound recipe and its parts by name, with the limits that hold when one
 * is read. Ranges deal with single values and a check with what a range can't express. Whether a
 * recipe has anything to play is left to AudioClip, which can first take one over from another
 * clip.
 */
#include "engine/audio/sound_recipe.h"

namespace Engine {
namespace {

// The least attack and release in seconds, which keeps either ramp from having no length.
constexpr float shortestRamp = 0.0003f;
constexpr float longestSound = 120;
// Counts beats, so the seconds depend on the tempo: 512 beats last 256 seconds at 120.
// `longestSound` limits only the fields given in seconds.
constexpr float mostBeats = 512;

}  // namespace

void Describe(EnumDescription<Wave>& type) {
    type.Values({"Sine", "Triangle", "Square", "Saw", "Noise"});
}

void Wobble::Describe(Description<Wobble>& type) {
    type.Field("rate", &Wobble::rate).Range(0, 200);
    type.Field("depth", &Wobble::depth).Range(0, 1);
}

void Clang::Describe(Description<Clang>& type) {
    type.Field("ratio", &Clang::ratio).Range(0, 32);
    type.Field("depth", &Clang::depth);
}

void Repeats::Describe(Description<Repeats>& type) {
    type.Field("count", &Repeats::count).Range(1, 64);
    type.Field("every", &Repeats::every).Range(0, longestSound);
    type.Field("fade", &Repeats::fade).Range(0, 2);
    type.Field("rise", &Repeats::rise).Range(0.5, 2);
    type.Field("scatter", &Repeats::scatter).Range(0, 1);
}

// Fields without a range here, such as pitch and volume, get no limit from this function. The low
// end of resonance stays above zero, while decay and length may be zero.
void Tone::Describe(Description<Tone>& type) {
    type.Field("wave", &Tone::wave);
    type.Field("pitch", &Tone::pitch);
    type.Field("detune", &Tone::detune).Range(0, 0.5);
    type.Field("vibrato", &Tone::vibrato);
    type.Field("clang", &Tone::clang);
    type.Field("lowPass", &Tone::lowPass);
    type.Field("highPass", &Tone::highPass);
    type.Field("bands", &Tone::bands);
    type.Field("resonance", &Tone::resonance).Range(0.1, 100);
    type.Field("drive", &Tone::drive).Range(0, 100);
    type.Field("start", &Tone::start).Range(0, longestSound);
    type.Field("attack", &Tone::attack).Range(shortestRamp, longestSound);
    type.Field("decay", &Tone::decay).Range(0, longestSound);
    type.Field("length", &Tone::length).Range(0, longestSound);
    type.Field("release", &Tone::release).Range(shortestRamp, longestSound);
    type.Field("volume", &Tone::volume);
    type.Field("tremolo", &Tone::tremolo);
    type.Field("pan", &Tone::pan).Range(-1, 1);
    type.Field("repeat", &Tone::repeat);
}

// Tones are required here but not in a SoundRecipe, which may have tracks instead.
void Instrument::Describe(Description<Instrument>& type) {
    type.Field("tones", &Instrument::tones).Required();
}

void NoteTrack::Describe(Description<NoteTrack>& type) {
    type.Field("instrument", &NoteTrack::instrument).Required();
    type.Field("notes", &NoteTrack::notes);
    // The low end is above zero, so each step of a pattern takes up some time.
    type.Field("step", &NoteTrack::step).Range(0.05, 16);
    type.Field("from", &NoteTrack::from).Range(0, mostBeats);
    type.Field("until", &NoteTrack::until).Range(0, mostBeats);
    type.Field("volume", &NoteTrack::volume).Range(0, 10);
    type.Field("pan", &NoteTrack::pan).Range(-1, 1);
    type.Field("space", &NoteTrack::space).Range(0, 4);
    // Looks at the parsed notes and not the text, so a pattern of rests alone, such as `. . |`, is
    // refused just like a missing one.
    type.Check([](const NoteTrack& track) {
        if (track.notes.notes.empty()) throw Error("expected 'notes' with at least one note");
    });
}

void Echo::Describe(Description<Echo>& type) {
    type.Field("amount", &Echo::amount).Range(0, 1);
    type.Field("delay", &Echo::delay).Range(0.001, 2);
    // Kept below 1, since an echo fed back at full strength would never die away.
    type.Field("feedback", &Echo::feedback).Range(0, 0.9);
}

void Room::Describe(Description<Room>& type) {
    type.Field("amount", &Room::amount).Range(0, 1);
    type.Field("decay", &Room::decay).Range(0.05, 4);
}

// Tones and tracks are both optional, because a clip that is 'like' another has neither when it is
// read. If `beats` is above 0 it decides the duration and `length` is ignored.
void SoundRecipe::Describe(Description<SoundRecipe>& type) {
    type.Field("length", &SoundRecipe::length).Range(0, longestSound);
    type.Field("beats", &SoundRecipe::beats).Range(0, mostBeats);
    // The low end keeps BeatSeconds from dividing by zero; a beat lasts from 0.15 seconds at 400
    // to 1.5 at 40.
    type.Field("tempo", &SoundRecipe::tempo).Range(40, 400);
    // With steps of half a beat, the limit of 0.5 makes every second step a quarter of a beat
    // late.
    type.Field("swing", &SoundRecipe::swing).Range(0, 0.5);
    type.Field("seamless", &SoundRecipe::seamless);
    type.Field("level", &SoundRecipe::level).Range(0, 1);
    type.Field("drive", &SoundRecipe::drive).Range(0, 20);
    type.Field("tones", &SoundRecipe::tones);
    type.Field("tracks", &SoundRecipe::tracks);
    type.Field("echo", &SoundRecipe::echo);
    type.Field("room", &SoundRecipe::room);
}

void Variation::Describe(Description<Variation>& type) {
    // Stays above zero; the limits are two octaves down and two up, if pitch follows speed as on a
    // tape.
    type.Field("speed", &Variation::speed).Range(0.25, 4);
    type.Field("seed", &Variation::seed);
}

}  // namespace Engine
