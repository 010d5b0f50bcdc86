#pragma once

#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace Engine {

/// An X server of the test's own, on which windows open from now on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw Error("no pipe");
        const std::string numberEnd = std::to_string(ends[1]);
        const char* command[] = {"Xvfb",    "-displayfd", numberEnd.c_str(), "-noreset",
                                 "-screen", "0",          "1400x1200x24",    nullptr};
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(command), environ) != 0) {
            throw Error("cannot start Xvfb");
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

    /// Has xdotool act on the window of that title, which the actions call %1.
    void Perform(std::string_view title, std::string_view actions) const {
        const std::string command = fmt::format("xdotool search --name {} {}", title, actions);
        if (std::system(command.c_str()) != 0) throw Error("'{}' failed", command);
    }

private:
    pid_t _server = 0;
};

}  // namespace Engine
