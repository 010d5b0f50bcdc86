/*
 * Replaces the global new and delete with malloc and free, counting calls per thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local std::int64_t count = 0;

}  // namespace

std::int64_t AllocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would be taken for a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
