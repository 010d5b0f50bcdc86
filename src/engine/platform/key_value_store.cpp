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

// The file is a line with the number of the flush and a checksum of the rest, then a line for each value:
// "i 9:bestScore 2:42". The lengths let keys and texts hold any byte.
constexpr std::string_view kinds = "ifs";
constexpr std::string_view form = "store 2 ";
/// Files of the first form have no number, and count as older than any of the second.
constexpr std::string_view firstForm = "store 1 ";

std::string FirstHeaderFor(std::string_view body) {
    return fmt::format("{}{:016x}\n", firstForm, Checksum().Add(body).Value());
}

std::string HeaderFor(std::uint64_t generation, std::string_view body) {
    const std::string numbered = fmt::format("{}{} ", form, generation);
    return fmt::format("{}{:016x}\n", numbered, Checksum().Add(numbered).Add(body).Value());
}

std::string Encode(const KeyValueStore::Values& values, std::uint64_t generation) {
    std::string body;
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        body += fmt::format("{} {}:{} {}:{}\n", kinds[value.index()], key.size(), key, text.size(), text);
    }
    return HeaderFor(generation, body) + body;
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

/// The number of the flush that wrote the bytes, when their header is whole.
std::optional<std::uint64_t> GenerationOf(std::string_view bytes) {
    const std::string_view rest = bytes.substr(bytes.find('\n') + 1);
    if (bytes.starts_with(FirstHeaderFor(rest))) return 0;
    if (!bytes.starts_with(form)) return std::nullopt;
    const std::optional<std::uint64_t> generation = ParseNumber<std::uint64_t>(bytes.substr(form.size()));
    if (!generation || !bytes.starts_with(HeaderFor(*generation, rest))) return std::nullopt;
    return generation;
}

std::optional<KeyValueStore::Values> Decode(std::string_view bytes) {
    std::string_view rest = bytes.substr(bytes.find('\n') + 1);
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

fs::path UnusedNameFor(const fs::path& damaged) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", damaged.string(), number);
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

/// Renames what is in the way, so that nothing of it is lost. Gives the new name.
fs::path SetAside(const fs::path& path) {
    const fs::path aside = UnusedNameFor(path);
    fs::rename(path, aside);
    return aside;
}

/// Makes way for a regular file. Anything else found there is set aside, with a warning. A file that is only `leftOver`
/// from a flush that was cut short is removed.
void ClearWay(const fs::path& path, bool leftOver, Logbook& log) {
    std::error_code missing;
    const fs::file_type type = fs::symlink_status(path, missing).type();
    if (missing || type == fs::file_type::not_found) return;
    const bool isFile = type == fs::file_type::regular || type == fs::file_type::symlink;
    if (isFile && leftOver) fs::remove(path);
    if (isFile) return;
    log.Warn(fmt::format("{} is not a file and has been set aside as {}", path.string(), SetAside(path).string()));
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

/// Writes the file beside its place, and then moves it there, so that a reader finds the old file or the new one.
void ReplaceWhole(const fs::path& path, std::string_view bytes, Logbook& log) {
    const fs::path beside = path.string() + ".new";
    ClearWay(beside, true, log);
    ClearWay(path, false, log);
    try {
        WriteAndSync(beside, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
        fs::rename(beside, path);
    } catch (...) {
        unlink(beside.c_str());
        throw;
    }
    WriteAndSync(path.parent_path(), O_RDONLY | O_DIRECTORY, {});
}

}  // namespace

KeyValueStore::KeyValueStore(Runtime& runtime) : KeyValueStore(runtime.GetPlatform().DataFolder(), runtime.Log()) {}

KeyValueStore::KeyValueStore(const fs::path& folder, Logbook& log)
    : _file(folder / "save"), _copy(folder / "save.copy"), _log(log), _lock(folder) {
    std::error_code ignored;
    const bool hadFile = fs::exists(fs::symlink_status(_file, ignored));
    const std::optional<Contents> file = LoadFrom(_file);
    const std::optional<Contents> copy = LoadFrom(_copy);
    // A flush writes the copy first. Cut short between the two, it leaves the copy newer.
    const std::optional<Contents>& newer = copy && (!file || copy->generation > file->generation) ? copy : file;
    if (!newer) return;
    _values = newer->values;
    _generation = std::max(file ? file->generation : 0, copy ? copy->generation : 0);
    if (hadFile && !file) Restore(*copy);
}

std::optional<KeyValueStore::Contents> KeyValueStore::LoadFrom(const fs::path& file) {
    std::error_code failure;
    if (!fs::exists(fs::symlink_status(file, failure))) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(file);
    const std::optional<std::uint64_t> generation = bytes ? GenerationOf(*bytes) : std::nullopt;
    if (std::optional<Values> values = generation ? Decode(*bytes) : std::nullopt) {
        return Contents{std::move(*values), *generation, std::move(*bytes)};
    }
    const std::string_view fault = fs::is_regular_file(file, failure) ? "is damaged" : "is not a file";
    const fs::path aside = UnusedNameFor(file);
    fs::rename(file, aside, failure);
    _log.Warn(failure ? fmt::format("{} {} and cannot be set aside: {}", file.string(), fault, failure.message())
                      : fmt::format("{} {} and has been set aside as {}", file.string(), fault, aside.string()));
    return std::nullopt;
}

void KeyValueStore::Restore(const Contents& copy) {
    try {
        ReplaceWhole(_file, copy.bytes, _log);
        _log.Warn(fmt::format("{} has been restored from its last good copy", _file.string()));
    } catch (const std::exception& failure) {
        // Kept in memory, the values are still played with, and the next flush that succeeds writes them.
        _changed = true;
        _log.Report(
            fmt::format("{} has been restored from its last good copy in memory only, since it cannot be "
                        "written back: {}",
                        _file.string(), failure.what()));
    }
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
    _changed = !_log.Guard("saving", [this] { Write(); });
    return !_changed;
}

void KeyValueStore::Write() {
    const std::uint64_t generation = _generation + 1;
    const std::string bytes = Encode(_values, generation);
    fs::create_directories(_file.parent_path());
    // The copy goes first, so that the file itself changes only in a flush that succeeds. Its number is spent from
    // then on, so that no two different contents ever carry one number.
    ReplaceWhole(_copy, bytes, _log);
    _generation = generation;
    ReplaceWhole(_file, bytes, _log);
}

}  // namespace Engine
