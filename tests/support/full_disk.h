#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Engine {

/// While it lives, no file that this process writes can grow past `bytes`, as on a full disk. The system limits even
/// root, for whom a folder without write permission would not do.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{bytes, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
};

}  // namespace Engine
