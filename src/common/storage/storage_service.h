#pragma once

#include "common/events/better_event.h"
#include "common/storage/stored_object.h"
#include "common/timing/date.h"

namespace Pevrane::Common {

/// Everything that the game remembers between runs, as typed values under text keys.
/// Plain values reach the platform's store at once and objects at the next save, which also writes the store to disk.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Raised before a save, as the last chance to set values.
    virtual BetterEvent<>& Saving() = 0;
    virtual BetterEvent<>& Loaded() = 0;

    /// Keeps the key on this device where a storage is synchronised with others.
    virtual void SetDontSync(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    /// Throws when the stored text is not a 64-bit number.
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Nothing for a missing key. Throws when the stored text is not a JSON array.
    virtual std::optional<std::vector<std::string>> GetStringList(const std::string& key) const = 0;
    virtual void SetStringList(const std::string& key, const std::vector<std::string>& values) = 0;

    Date GetDate(const std::string& key) const { return Date(TimeSpan(GetLong(key))); }
    void SetDate(const std::string& key, Date date) { SetLong(key, date.time_since_epoch().count()); }

    /// Keeps a copy of the value.
    template <class T>
    void SetObject(const std::string& key, T value) {
        StoreObject(key, StoredObject::Of(std::move(value)));
    }
    /// The default when the key is missing or its value will not become a T.
    template <class T>
    T GetObject(const std::string& key, T defaultValue = {}) const {
        const StoredObject* stored = FindObject(key);
        return stored ? stored->As<T>().value_or(defaultValue) : defaultValue;
    }

    virtual void DeleteKey(const std::string& key) = 0;
    /// Erases every key.
    virtual void Clear() = 0;

    virtual void SaveImmiediate() = 0;
    virtual void Save() = 0;
    virtual void Load(bool isCloudSync) = 0;

protected:
    virtual void StoreObject(const std::string& key, StoredObject object) = 0;
    virtual const StoredObject* FindObject(const std::string& key) const = 0;
};

}  // namespace Pevrane::Common
