#include "engine/platform/key_value_store.h"

#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/checksum.h"
#include "engine/base/files.h"
#include "engine/base/on_leaving.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The file is a line with the checksum of the rest, then a line for each value: "i 9:bestScore 2:42". The lengths let
// keys and texts hold any byte.
constexpr std::string_view kinds = "ifs";

std::string HeaderFor(std::string_view body) {
    return fmt::format("store 1 {:016x}\n", Checksum().Add(body).Value());
}

std::string Encode(const KeyValueStore::Values& values) {
    std::string body;
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        body += fmt::format("{} {}:{} {}:{}\n", kinds[value.index()], key.size(), key, text.size(), text);
    }
    return HeaderFor(body) + body;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    return parsed.ec == std::errc() ? std::optional(number) : std::nullopt;
}

/// Takes "length:bytes" and the separator after it.
std::optional<std::string_view> TakeCounted(std::string_view& rest) {
    const std::optional<std::size_t> length = ParseNumber<std::size_t>(rest);
    const std::size_t colon = rest.find(':');
    if (!length || colon == rest.npos || *length >= rest.size() - colon - 1) return std::nullopt;
    const std::string_view bytes = rest.substr(colon + 1, *length);
    rest.remove_prefix(colon + *length + 2);
    return bytes;
}

std::optional<KeyValueStore::Value> ParseValue(char kind, std::string_view text) {
    switch (kind) {
        case kinds[0]: return ParseNumber<int>(text);
        case kinds[1]: return ParseNumber<float>(text);
        case kinds[2]: return std::string(text);
        default: return std::nullopt;
    }
}

std::optional<KeyValueStore::Values> Decode(std::string_view bytes) {
    std::string_view rest = bytes.substr(bytes.find('\n') + 1);
    if (!bytes.starts_with(HeaderFor(rest))) return std::nullopt;

    KeyValueStore::Values values;
    while (rest.size() > 2) {
        const char kind = rest[0];
        rest.remove_prefix(2);
        const auto key = TakeCounted(rest);
        const auto text = TakeCounted(rest);
        auto value = key && text ? ParseValue(kind, *text) : std::nullopt;
        if (!value) return std::nullopt;
        values.emplace(*key, std::move(*value));
    }
    return values;
}

void WriteAndSync(const fs::path& path, int flags, std::string_view bytes) {
    const auto failure = [&] { return Error("cannot write {}: {}", path.string(), std::strerror(errno)); };
    const int file = open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (file < 0) throw failure();
    const OnLeaving closing{[file] { close(file); }};
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) throw failure();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fsync(file) != 0) throw failure();
}

void ReplaceWhole(const fs::path& path, std::string_view bytes) {
    const fs::path aside = path.string() + ".new";
    const OnLeaving tidying{[&] { unlink(aside.c_str()); }};
    WriteAndSync(aside, O_WRONLY | O_CREAT | O_TRUNC, bytes);
    fs::rename(aside, path);
    WriteAndSync(path.parent_path(), O_RDONLY | O_DIRECTORY, {});
}

fs::path UnusedNameFor(const fs::path& damaged) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", damaged.string(), number);
        if (!fs::exists(name, ignored)) return name;
    }
}

}  // namespace

KeyValueStore::KeyValueStore(Runtime& runtime) : KeyValueStore(runtime.GetPlatform().DataFolder(), runtime.Log()) {}

KeyValueStore::KeyValueStore(const fs::path& folder, Logbook& log)
    : _file(folder / "save"), _copy(folder / "save.copy"), _log(log) {
    if (LoadFrom(_file) || !LoadFrom(_copy)) return;
    _log.Warn(fmt::format("{} has been restored from its last good copy", _file.string()));
    _changed = true;
    Flush();
}

bool KeyValueStore::LoadFrom(const fs::path& file) {
    std::error_code failure;
    if (!fs::exists(file, failure)) return false;
    const std::optional<std::string> bytes = ReadFile(file);
    if (std::optional<Values> values = bytes ? Decode(*bytes) : std::nullopt) {
        _values = std::move(*values);
        return true;
    }
    const fs::path aside = UnusedNameFor(file);
    fs::rename(file, aside, failure);
    _log.Warn(failure ? fmt::format("{} is damaged and cannot be set aside: {}", file.string(), failure.message())
                      : fmt::format("{} is damaged and has been set aside as {}", file.string(), aside.string()));
    return false;
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void KeyValueStore::Delete(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void KeyValueStore::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

bool KeyValueStore::Flush() {
    if (!_changed) return true;
    _changed = !_log.Guard("saving", [this] {
        const std::string bytes = Encode(_values);
        fs::create_directories(_file.parent_path());
        // The copy goes first, so that the file itself changes only in a flush that succeeds.
        ReplaceWhole(_copy, bytes);
        ReplaceWhole(_file, bytes);
    });
    return !_changed;
}

}  // namespace Engine
