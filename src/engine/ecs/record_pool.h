#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The record class of a component kind. A flag has no fields, so no record is ever made for it.
struct ComponentType {
    template <class Record>
    static constexpr ComponentType Of(std::string_view name) {
        if constexpr (std::is_empty_v<Record>) {
            return {name, &typeid(Record)};
        } else {
            return {name, &typeid(Record), []() -> void* { return new Record(); },
                    [](void* record) { delete static_cast<Record*>(record); }};
        }
    }

    std::string_view name;  ///< with its namespaces: "Pevrane.BossComponent"
    const std::type_info* id = nullptr;
    void* (*make)() = nullptr;
    void (*dispose)(void* record) = nullptr;
};

/// Owns the records of one component kind. None is freed before the pool is, so a stale reference never dangles.
class RecordPool {
public:
    /// While it exists, the record keeps its values even if it leaves its entity. One at a time for each pool.
    class Pin {
    public:
        Pin(RecordPool& pool, void* record);
        ~Pin();
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        RecordPool& _pool;
        void* _record;
    };

    explicit RecordPool(ComponentType type) : _type(type) {}
    RecordPool(RecordPool&&) = default;
    ~RecordPool();

    bool IsFlag() const { return !_type.make; }

    /// The record that `Take` gives next, still with the values of its last use.
    void* Next() {
        if (_spareCount == 0) [[unlikely]]
            Grow();
        return _spare[_spareCount - 1];
    }
    void* Take() {
        void* record = Next();
        --_spareCount;
        return record;
    }
    /// `Take` and then `Return` the record.
    void* Exchange(void* record) {
        void* next = Next();
        if (record == _pinned) [[unlikely]] {
            _pinned = nullptr;
            --_spareCount;
        } else {
            _spare[_spareCount - 1] = record;
        }
        return next;
    }
    void Return(void* record) {
        if (record == _pinned) [[unlikely]] {
            _pinned = nullptr;
        } else {
            _spare[_spareCount++] = record;
        }
    }

private:
    void Grow();

    ComponentType _type;
    std::vector<void*> _spare;  ///< a stack with room for all records
    std::size_t _spareCount = 0;
    std::vector<void*> _all;
    void* _pinned = nullptr;
};

}  // namespace Engine
