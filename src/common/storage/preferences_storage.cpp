/*
 * Puts typed values into the runtime's KeyValueStore and reads them back, converting the types
 * that it passes on as an int or a text. Plain values go straight through to the store. Objects
 * stay in the memory of StorageBase until Save boxes them into texts, and Load unboxes them again.
 */
#include "common/storage/preferences_storage.h"

#include <charconv>

namespace Pevrane::Common {

PreferencesStorage::PreferencesStorage()
    : StorageBase(Runtime::Current()), _store(Runtime::Current().Get<KeyValueStore>()) {
    // Makes objects from earlier saves available from the start. No listener can have subscribed
    // to Loaded yet, so this first load goes unheard.
    Load(false);
}

bool PreferencesStorage::HasKey(const std::string& key) const {
    return _store.Has(key);
}

bool PreferencesStorage::GetBool(const std::string& key, bool defaultValue) const {
    return GetInt(key, defaultValue) != 0;
}

void PreferencesStorage::SetBool(const std::string& key, bool value) {
    SetInt(key, value);
}

int PreferencesStorage::GetInt(const std::string& key, int defaultValue) const {
    return _store.GetInt(key, defaultValue);
}

void PreferencesStorage::SetInt(const std::string& key, int value) {
    _store.SetInt(key, value);
}

std::int64_t PreferencesStorage::GetLong(const std::string& key, std::int64_t defaultValue) const {
    // Without this check a missing key would yield an empty text, which fails to parse and throws
    // instead of giving the default.
    if (!HasKey(key)) return defaultValue;
    const std::string text = GetString(key);
    const char* end = text.data() + text.size();
    std::int64_t value = 0;
    // The end pointer must match too: "12x" parses as 12 but stops at the x, so it is refused, as
    // is a number that overflows.
    if (std::from_chars(text.data(), end, value) != std::from_chars_result{end, std::errc{}}) {
        throw Error("the stored value of '{}' is not a 64-bit number: '{}'", key, text);
    }
    return value;
}

void PreferencesStorage::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

float PreferencesStorage::GetFloat(const std::string& key, float defaultValue) const {
    return _store.GetFloat(key, defaultValue);
}

void PreferencesStorage::SetFloat(const std::string& key, float value) {
    _store.SetFloat(key, value);
}

std::string PreferencesStorage::GetString(const std::string& key, const std::string& defaultValue) const {
    return _store.GetString(key, defaultValue);
}

void PreferencesStorage::SetString(const std::string& key, const std::string& value) {
    _store.SetString(key, value);
}

std::optional<std::vector<std::string>> PreferencesStorage::GetStringList(const std::string& key) const {
    if (!HasKey(key)) return std::nullopt;
    const Node list = ParseJson(GetString(key), key);
    if (!list.IsList()) list.Expected("a list");
    std::vector<std::string> values;
    for (const Node& item : list.Items()) {
        // Items that are not quoted are left out, so ["a", 1] gives only a.
        if (item.IsQuoted()) values.push_back(item.AsText());
    }
    return values;
}

void PreferencesStorage::SetStringList(const std::string& key, const std::vector<std::string>& values) {
    SetString(key, WriteJson(values));
}

void PreferencesStorage::DeleteKey(const std::string& key) {
    StorageBase::DeleteKey(key);
    _store.Delete(key);
}

void PreferencesStorage::Clear() {
    StorageBase::Clear();
    _store.DeleteAll();
}

void PreferencesStorage::Load(bool) {
    // Comes before the event, so that listeners already find the loaded objects.
    UnboxObjects();
    Loaded().Invoke();
}

void PreferencesStorage::Save(bool) {
    // Comes first, so that objects set by listeners are boxed in this same save. The flush comes
    // last to include the boxed texts and their index.
    Saving().Invoke();
    BoxObjects();
    _store.Flush();
}

}  // namespace Pevrane::Common
