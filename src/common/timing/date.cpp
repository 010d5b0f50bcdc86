/*
 * Converts the platform's seconds since 1970 to a Date by adding the days before 1970.
 */
#include "common/timing/date.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

Date Calendar::Now() {
    using namespace std::chrono;
    // Comes to 719162 days.
    constexpr days before1970 = sys_days{} - sys_days{year{1} / January / 1};
    const duration<double> since1970(Engine::Runtime::Current().GetPlatform().CalendarTime());
    return Date(before1970 + round<TimeSpan>(since1970));
}

}  // namespace Pevrane::Common
