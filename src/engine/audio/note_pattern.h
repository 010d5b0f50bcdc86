#pragma once

#include "engine/reflect/codec.h"

namespace Engine {

/// Notes on a grid, written as one word for each step: `C4 - . Eb4+G4 | x o`. A `-` holds the note before it, a `.`
/// rests, `+` makes a chord, `x` and `o` are a hard and a soft drum hit, and `|` is only for the reader.
struct NotePattern {
    struct Note {
        int step = 0;
        int steps = 1;
        float frequency = 1;  ///< Hz; 1 for a drum hit
        float volume = 1;
    };

    std::string text;
    std::vector<Note> notes;
    int steps = 0;
};

template <>
struct Codec<NotePattern> {
    static void Read(NotePattern& pattern, const Node& node, ReadContext& context);
    static Node Write(const NotePattern& pattern) { return Node::Text(pattern.text); }
};

}  // namespace Engine
