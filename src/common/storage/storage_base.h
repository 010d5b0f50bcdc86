#pragma once

#include <map>

#include "common/storage/storage_service.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {

class ObjectLedger;

/// The events and the objects of a storage. It keeps objects in memory and boxes them into its own texts.
/// Several may share one store: none overwrites or drops what another has stored more recently.
class StorageBase : public Referable, public IStorageService {
public:
    /// The key of the list of all keys that hold objects.
    static constexpr const char* ObjectsKey = "__objects";

    BetterEvent<>& Saving() override { return _savingEvent; }
    BetterEvent<>& Loaded() override { return _loadedEvent; }

    /// Converts nothing, and gives nothing rather than the default for a value of another type.
    template <class T>
    std::optional<T> GetClassObject(const std::string& key, std::optional<T> defaultValue = {}) const {
        const StoredObject* stored = FindObject(key);
        if (!stored) return defaultValue;
        if (!stored->Is<T>()) return std::nullopt;
        const std::optional<T> value = stored->As<T>();
        return value ? value : defaultValue;
    }

    void DeleteKey(const std::string& key) override;
    void Clear() override;
    void SaveImmiediate() override { Save(true); }
    void Save() override { Save(false); }

protected:
    explicit StorageBase(Runtime& runtime);

    virtual void Save(bool immiediate) = 0;

    /// Writes the objects that have changed, and their index.
    void BoxObjects();
    /// Reads the stored objects. Changes that are not yet saved stay.
    void UnboxObjects();

    void StoreObject(const std::string& key, StoredObject object) override;
    const StoredObject* FindObject(const std::string& key) const override;

private:
    struct Held {
        StoredObject object;
        std::int64_t change = 0;  ///< its number in the ledger; 0 when it came from the store
    };

    std::vector<std::string> StoredIndex();

    Logbook& _log;
    ObjectLedger& _ledger;
    std::map<std::string, Held> _storage;
    BetterEvent<> _savingEvent;
    BetterEvent<> _loadedEvent;
};

}  // namespace Pevrane::Common
