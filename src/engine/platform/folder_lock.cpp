#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Closed on exec, so that a program that the game starts, a browser say, does not keep the lock after it.
    const std::filesystem::path file = folder / "save.lock";
    _file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_file < 0) _file = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_file < 0) return;

    while (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool taken = errno == EWOULDBLOCK;
        close(std::exchange(_file, -1));
        // A file system without locks cannot be guarded, and the game runs there as it did before.
        if (taken) throw FolderInUse(folder);
        return;
    }
}

FolderLock::~FolderLock() {
    if (_file >= 0) close(_file);
}

}  // namespace Engine
