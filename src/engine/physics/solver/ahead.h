#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine::Physics {

/// Asks for the memory of an object that a pass will come to shortly.
inline void Preload(const void* object, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start & ~std::uintptr_t{63}; line < start + bytes; line += 64) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

/// A way to ask for some of an item's memory.
template <class T>
using Loading = void (T::*)() const;

/// Visits each item in turn, and has those a few places ahead loaded meanwhile: a pass over hundreds of bodies waits on
/// memory far longer than it computes. The visit may append to the list. Each item's `Preload` asks for what every pass
/// reads of it, `loadParts`, if given, for what this pass reads besides, and `loadOnward`, if given, for what those
/// parts lead to; a pass that loads more than it reads only pushes out of the cache what the next pass would have found
/// there.
template <class T, class Visit>
void ForEachAhead(const std::vector<T*>& items, std::type_identity_t<Loading<T>> loadParts,
                  std::type_identity_t<Loading<T>> loadOnward, const Visit& visit) {
    constexpr std::size_t far = 16;
    constexpr std::size_t near = 8;
    constexpr std::size_t next = 4;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + far < items.size()) items[i + far]->Preload();
        if (loadParts && i + near < items.size()) (items[i + near]->*loadParts)();
        if (loadOnward && i + next < items.size()) (items[i + next]->*loadOnward)();
        visit(*items[i]);
    }
}

template <class T, class Visit>
void ForEachAhead(const std::vector<T*>& items, std::type_identity_t<Loading<T>> loadParts, const Visit& visit) {
    ForEachAhead(items, loadParts, nullptr, visit);
}

template <class T, class Visit>
void ForEachAhead(const std::vector<T*>& items, const Visit& visit) {
    ForEachAhead(items, nullptr, nullptr, visit);
}

}  // namespace Engine::Physics
