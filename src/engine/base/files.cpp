/*
 * Reads and writes whole files and manages a temporary folder. Reading reports failure as an empty
 * optional, while writing and making the folder throw.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/on_leaving.h"

namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Opening without blocking and then asking what was opened is what keeps a pipe of that name from hanging us.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const OnLeaving closing{[file] { close(file); }};
    struct stat info {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t size = 0;
    for (;;) {
        // The reported size is only a first guess. A full buffer has to grow even at the end,
        // since a read of 0 bytes would look like the end of the file: 100 bytes fill the buffer,
        // it grows to 4296, and the next read returns 0.
        if (size == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got == 0) break;
        // A read interrupted by a signal is tried again.
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out a failed write, such as on a full disk, before the check.
    file << bytes << std::flush;
    if (!file) throw Error("cannot write {}", path.string());
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvrim-XXXXXX";
    // Replaces the X's in `pattern` with the name it chose.
    if (!mkdtemp(pattern.data())) throw Error("cannot make a folder like {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports failures without throwing, as a destructor must not
    // throw.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
