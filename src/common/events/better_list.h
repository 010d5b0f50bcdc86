#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace Pevrane::Common {

/// An array list whose buffer and count are open to its user.
template <class T>
class BetterList {
public:
    /// Positive when the first sorts after the second.
    using CompareFunc = std::function<int(const T&, const T&)>;

    /// Reads `size` anew before each step, so the list may change while it is walked.
    struct Enumerator {
        T& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size; }

        BetterList* list;
        int index = 0;
    };

    Enumerator GetEnumerator() { return {this}; }
    Enumerator begin() { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    /// Checked against the buffer's bounds, not against `size`.
    T& operator[](int index) { return buffer.at(index); }
    const T& operator[](int index) const { return buffer.at(index); }

    void Add(T item) { Insert(size, std::move(item)); }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (size == std::ssize(buffer)) AllocateMore();
        if (!IsInUse(index)) index = size;
        std::shift_right(buffer.begin() + index, buffer.begin() + size + 1, 1);
        buffer[index] = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when there is none.
    int IndexOf(const T& item) const {
        const int index = static_cast<int>(std::find(buffer.begin(), buffer.begin() + size, item) - buffer.begin());
        return index < size ? index : -1;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        if (!IsInUse(index)) return;
        std::shift_left(buffer.begin() + index, buffer.begin() + size, 1);
        buffer[--size] = T{};
    }

    /// The default value when the list is empty.
    T Pop() { return size > 0 ? std::exchange(buffer[--size], T{}) : T{}; }

    /// Keeps the buffer and what is in it.
    void Clear() { size = 0; }
    void Release() {
        Clear();
        Trim();
    }

    /// Trims the buffer and gives a view of it, not a copy.
    std::span<T> ToArray() {
        Trim();
        return buffer;
    }

    /// A stable bubble sort that skips the prefix it has found sorted.
    void Sort(const CompareFunc& comparer) {
        int start = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = start; i < size - 1; ++i) {
                if (comparer(buffer[i], buffer[i + 1]) > 0) {
                    std::swap(buffer[i], buffer[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

    std::vector<T> buffer;  ///< its length is the capacity
    int size = 0;

private:
    static constexpr std::size_t smallestCapacity = 32;

    bool IsInUse(int index) const { return index >= 0 && index < size; }
    void AllocateMore() { buffer.resize(std::max(buffer.size() * 2, smallestCapacity)); }
    void Trim() {
        buffer.resize(size);
        buffer.shrink_to_fit();
    }
};

}  // namespace Pevrane::Common
