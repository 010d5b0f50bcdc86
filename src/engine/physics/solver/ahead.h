#pragma once

#include <cstddef>
#include <vector>

namespace Engine::Physics {

/// Asks for the memory of an object that a pass will come to shortly.
inline void Preload(const void* object, std::size_t bytes) {
    const char* start = static_cast<const char*>(object);
    for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(start + at);
}

/// Visits each item in turn, and has those a few places ahead loaded meanwhile: a pass over hundreds of bodies waits on
/// memory far longer than it computes. The visit may append to the list.
template <class T, class Visit>
void ForEachAhead(const std::vector<T*>& items, const Visit& visit) {
    constexpr std::size_t far = 8;
    constexpr std::size_t near = 4;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + far < items.size()) items[i + far]->Preload();
        if (i + near < items.size()) items[i + near]->PreloadParts();
        visit(*items[i]);
    }
}

}  // namespace Engine::Physics
