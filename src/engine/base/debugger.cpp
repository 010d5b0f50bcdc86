/*
 * Raises SIGTRAP only while Linux reports a non-zero TracerPid in /proc/self/status, since without
 * a debugger the signal would by default end the process.
 */
#include "engine/base/debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Engine {
namespace {

bool IsTraced() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) return std::stoi(line.substr(line.find(':') + 1)) != 0;
    }
    return false;
}

}  // namespace

void BreakIntoDebugger() {
    if (IsTraced()) std::raise(SIGTRAP);
}

}  // namespace Engine
