/*
 * Implements the typed storage interface over a single KeyValueStore. Plain setters write through
 * to it at once, while objects are held by the base class and get there only on a save.
 */
#pragma once

#include "common/storage/storage_base.h"
#include "engine/platform/key_value_store.h"

namespace Pevrane::Common {

/// The storage over the platform's key-value store. A truth value is the int 0 or 1, a long is decimal text and a list
/// is a JSON array.
class PreferencesStorage final : public StorageBase {
public:
    PreferencesStorage();

    // Has no effect: this storage treats all keys alike.
    void SetDontSync(const std::string&) override {}
    bool HasKey(const std::string& key) const override;

    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    void SetBool(const std::string& key, bool value) override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const override;
    void SetLong(const std::string& key, std::int64_t value) override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::optional<std::vector<std::string>> GetStringList(const std::string& key) const override;
    void SetStringList(const std::string& key, const std::vector<std::string>& values) override;

    void DeleteKey(const std::string& key) override;
    void Clear() override;
    // Ignores the flag. Objects with unsaved changes survive the load, and the others are read
    // anew.
    void Load(bool isCloudSync) override;
    using StorageBase::Save;

private:
    // Both public ways to save end here, and the flag makes no difference: each boxes the objects
    // and flushes the store.
    void Save(bool immiediate) override;

    // Taken from the runtime and not owned, so it has to outlive this storage.
    KeyValueStore& _store;
};

}  // namespace Pevrane::Common
