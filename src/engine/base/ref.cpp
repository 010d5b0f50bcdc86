#include "engine/base/ref.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {
namespace {

// The slots outlive every runtime and are never freed, so a Ref can be asked at any time. Slot 0 belongs to nobody,
// and its generation is not that of a default Lifetime.
constinit std::uint32_t nobodysGeneration = 1;
constinit std::uint32_t* freeSlots = nullptr;
constinit std::uint32_t freeCount = 0;
constinit std::uint32_t slotCount = 1;
constinit std::uint32_t capacity = 1;

}  // namespace

constinit std::uint32_t* Lifetime::_generations = &nobodysGeneration;

Lifetime Lifetime::Begin() {
    if (freeCount == 0 && slotCount == capacity) {
        capacity = std::max(4096u, capacity * 2);
        auto* grown = new std::uint32_t[std::size_t{capacity} * 2]();
        std::copy_n(_generations, slotCount, grown);
        if (_generations != &nobodysGeneration) delete[] _generations;
        _generations = grown;
        freeSlots = grown + capacity;
    }
    Lifetime lifetime;
    lifetime._slot = freeCount > 0 ? freeSlots[--freeCount] : slotCount++;
    lifetime._generation = _generations[lifetime._slot];
    return lifetime;
}

void Lifetime::End() const {
    if (!IsAlive()) return;
    // A slot that has run out of generations is retired.
    if (++_generations[_slot] != UINT32_MAX) freeSlots[freeCount++] = _slot;
}

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    throw Error("followed a reference to a {} that {}", NameOf(pointerType),
                wasSet ? "has been destroyed" : "was never set");
}

void ThrowNotReferable(const std::type_info& type) {
    throw Error("{} must derive from Referable to be held by a Ref", NameOf(type));
}

}  // namespace Engine
