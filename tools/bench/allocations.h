#pragma once

#include <cstdint>

/// How often this thread has called `new` so far. C libraries that call `malloc` themselves are not counted.
std::int64_t AllocationCount();
