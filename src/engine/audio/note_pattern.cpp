/*
 * Parses the text of a pattern into notes with a step, a duration and a frequency. Read walks the
 * words with `pattern.steps` as the current step, which the helpers use to place or lengthen
 * notes. `C4 - . Eb4` gives C4 at step 0 for two steps and Eb4 at step 3, four steps in all.
 */
#include "engine/audio/note_pattern.h"

#include <sstream>

namespace Engine {
namespace {

constexpr float softHit = 0.45f;

std::optional<float> FrequencyOf(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return {};
    // The index of the letter is its semitone above C, the gaps being the black keys. F#3 gives 36
    // + 5 + 2 - 1 = 42, which is 15 below A4, or about 185 Hz.
    const std::size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const std::size_t accidental = name.size() == 2 ? 1 : std::string_view("b #").find(name[1]);
    if (letter == name.npos || accidental == name.npos) return {};
    const int semitonesAboveC0 = 12 * (name.back() - '0') + static_cast<int>(letter + accidental) - 1;
    constexpr int concertA = 57;
    return 440 * std::exp2(static_cast<float>(semitonesAboveC0 - concertA) / 12);
}

void AddChord(NotePattern& pattern, const std::string& chord, const Location& where) {
    // getline drops an empty part at the very end, so the added `+` makes `C4+` fail instead of
    // passing as `C4`.
    std::istringstream names(chord + '+');
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<float> frequency = name == "x" || name == "o" ? 1 : FrequencyOf(name);
        if (!frequency) {
            throw ContentError(where, "expected a note such as C4, F#3 or Bb5, or one of 'x o - . |', found '{}'",
                               chord);
        }
        pattern.notes.push_back({.step = pattern.steps, .frequency = *frequency, .volume = name == "o" ? softHit : 1});
    }
}

void HoldLastChord(NotePattern& pattern, const Location& where) {
    // A note can be held only if it ends exactly at the current step, so a `-` after a rest is an
    // error. All notes of a chord grow together.
    const auto endsHere = [&](const NotePattern::Note& note) { return note.step + note.steps == pattern.steps; };
    if (std::ranges::none_of(pattern.notes, endsHere)) throw ContentError(where, "expected a note before '-'");
    for (NotePattern::Note& note : pattern.notes) note.steps += endsHere(note);
}

}  // namespace

void Codec<NotePattern>::Read(NotePattern& pattern, const Node& node, ReadContext&) {
    pattern = {.text = node.AsText()};
    std::istringstream words(pattern.text);
    for (std::string word; words >> word;) {
        // Skipped before the count, so a bar line takes no time.
        if (word == "|") continue;
        if (word == "-") {
            HoldLastChord(pattern, node.Where());
        } else if (word != ".") {
            AddChord(pattern, word, node.Where());
        }
        ++pattern.steps;
    }
}

}  // namespace Engine
