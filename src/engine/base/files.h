#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of a regular file, or nothing when it cannot be read or is something else, such as a pipe.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes the file, making its folder if need be. Throws when that fails.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A fresh folder that is deleted with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Engine
