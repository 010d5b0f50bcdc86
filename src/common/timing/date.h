#pragma once

#include <chrono>
#include <cstdint>

namespace Pevrane::Common {

/// A length of time, in units of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct Calendar;
/// A moment, counted from 0001-01-01 00:00:00, which is also the default.
using Date = std::chrono::time_point<Calendar, TimeSpan>;

struct Calendar {
    /// The platform's date and time.
    static Date Now();
};

}  // namespace Pevrane::Common
