#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <sys/types.h>

namespace Engine {

/// Whether that process holds a lock taken with flock, as the system lists them. Looking takes no lock, so it cannot
/// get in the way of a process that is about to take one.
inline bool HoldsAFileLock(pid_t process) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access;
        pid_t holder = 0;
        fields >> number >> kind >> mode >> access >> holder;
        if (kind == "FLOCK" && holder == process) return true;
    }
    return false;
}

}  // namespace Engine
