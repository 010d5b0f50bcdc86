/*
 * Turns Linux's count of resident pages into kilobytes: 300 pages of 4096 bytes give 1200.
 */
#pragma once

#include <fstream>

#include <unistd.h>

namespace Pevrane {

/// Of this process.
inline long ResidentKilobytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace Pevrane
