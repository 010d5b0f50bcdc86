#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/log.h"

namespace Engine {

class Runtime;

/// Values that last from run to run, kept in the data folder. Changes reach the disk at the next Flush.
/// A damaged file is set aside under another name and replaced by the last good copy, with a warning.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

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

    /// All or nothing. A failure is reported, leaves the old file whole and gives false.
    bool Flush();

    const std::filesystem::path& File() const { return _file; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool LoadFrom(const std::filesystem::path& file);

    std::filesystem::path _file;
    std::filesystem::path _copy;
    Logbook& _log;
    Values _values;
    bool _changed = false;
};

}  // namespace Engine
