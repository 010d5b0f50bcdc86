/*
 * Keeps objects in memory and moves them to and from texts through the string calls of the derived
 * class. A list under ObjectsKey names the keys that hold objects, which is how a load finds them.
 * Each stored object gets a change number from a ledger shared across the runtime, and that number
 * decides whether it still has to be written.
 */
#include "common/storage/storage_base.h"

namespace Pevrane::Common {

/// Numbers the changes of all storages of a runtime, and knows the newest that has reached the store for each key.
class ObjectLedger {
public:
    std::int64_t NextChange() { return ++_changes; }
    void Stored(const std::string& key, std::int64_t change) { _stored[key] = change; }
    void Cleared() { _cleared = _changes; }

    // If one storage sets a key as change 1 and another sets and saves it as change 2, change 1 is
    // no longer pending and will not overwrite the newer value. Change 0, for objects read from
    // the store, is never pending.
    bool IsPending(const std::string& key, std::int64_t change) const {
        const auto stored = _stored.find(key);
        return change > _cleared && (stored == _stored.end() || change > stored->second);
    }

private:
    std::int64_t _changes = 0;
    std::int64_t _cleared = 0;
    std::map<std::string, std::int64_t> _stored;
};

StorageBase::StorageBase(Runtime& runtime) : _log(runtime.Log()), _ledger(runtime.Get<ObjectLedger>()) {}

void StorageBase::StoreObject(const std::string& key, StoredObject object) {
    _storage.insert_or_assign(key, Held{std::move(object), _ledger.NextChange()});
}

const StoredObject* StorageBase::FindObject(const std::string& key) const {
    const auto found = _storage.find(key);
    return found == _storage.end() ? nullptr : &found->second.object;
}

void StorageBase::DeleteKey(const std::string& key) {
    _storage.erase(key);
    // The deletion counts as a change itself, so an older object that another storage still holds
    // under this key is not written back.
    _ledger.Stored(key, _ledger.NextChange());
    std::vector<std::string> index = StoredIndex();
    if (std::erase(index, key) > 0) SetStringList(ObjectsKey, index);
}

void StorageBase::Clear() {
    _storage.clear();
    _ledger.Cleared();
}

void StorageBase::BoxObjects() {
    std::vector<std::string> index = StoredIndex();
    for (const auto& [key, held] : _storage) {
        if (!_ledger.IsPending(key, held.change)) continue;
        _log.Guard(fmt::format("saving the object '{}'", key), [&] {
            WriteJson(key);  // the index has to be able to name it
            SetString(key, held.object.BoxObject());
            // Reached only when boxing and writing did not throw. Otherwise the object stays
            // pending and the next save tries it again.
            _ledger.Stored(key, held.change);
            if (std::ranges::count(index, key) == 0) index.push_back(key);
        });
    }
    SetStringList(ObjectsKey, index);
}

void StorageBase::UnboxObjects() {
    // Dropping what is not pending lets the loop read it afresh. Pending objects remain, and
    // try_emplace leaves them as they are.
    std::erase_if(_storage, [this](const auto& entry) { return !_ledger.IsPending(entry.first, entry.second.change); });
    for (const std::string& key : StoredIndex()) {
        _log.Guard(fmt::format("loading the object '{}'", key),
                   [&] { _storage.try_emplace(key, Held{StoredObject::UnboxObject(GetString(key))}); });
    }
}

std::vector<std::string> StorageBase::StoredIndex() {
    std::optional<std::vector<std::string>> index;
    _log.Guard("reading the index of stored objects", [&] { index = GetStringList(ObjectsKey); });
    return index.value_or(std::vector<std::string>{});
}

}  // namespace Pevrane::Common
