#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/log.h"
#include "engine/platform/folder_lock.h"

namespace Engine {

class Runtime;

/// Values that last from run to run, kept in the data folder. Changes reach the disk at the next Flush.
/// The file and its copy are each replaced whole, and the newer of the two is read. A damaged file, or anything but a
/// regular file where one of them goes, is set aside under another name, with a warning.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws `FolderInUse` while another process has the folder.
    explicit KeyValueStore(Runtime& runtime);
    KeyValueStore(const std::filesystem::path& folder, Logbook& log);

    // A key that is missing, or holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool Has(std::string_view key) const { return _values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// All or nothing. A failure is reported, leaves the old contents whole and gives false.
    bool Flush();

    const std::filesystem::path& File() const { return _file; }

private:
    /// What one of the two files holds.
    struct Contents {
        Values values;
        std::uint64_t generation = 0;  ///< counts the flushes; 0 in files of the first form
        std::string bytes;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    std::optional<Contents> LoadFrom(const std::filesystem::path& file);
    void Restore(const Contents& copy);
    void Write();

    std::filesystem::path _file;
    std::filesystem::path _copy;
    Logbook& _log;
    FolderLock _lock;
    Values _values;
    std::uint64_t _generation = 0;
    bool _changed = false;
};

}  // namespace Engine
