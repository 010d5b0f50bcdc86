#pragma once

#include <filesystem>

#include "engine/base/error.h"

namespace Engine {

/// Says that another process holds the lock of a data folder.
class FolderInUse : public Error {
public:
    explicit FolderInUse(const std::filesystem::path& folder)
        : Error("the game is already running, with its data in {}", folder.string()) {}
};

/// Keeps other processes out of a data folder while it lives, so that two copies of the game never overwrite each
/// other's progress. The lock goes with the process that holds it, however that process ends.
class FolderLock {
public:
    /// Throws `FolderInUse` when another process holds it. A folder in which nothing can be written is not locked,
    /// since nobody can overwrite anything there.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _file = -1;
};

}  // namespace Engine
