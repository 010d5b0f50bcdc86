#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/on_leaving.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A list of callbacks that is walked by index. One that is added during `Invoke` is called in that same round, and
/// removing one at or before the running one skips the next. A callback whose receiver is gone is not called.
template <class... Args>
class BetterEvent {
public:
    explicit BetterEvent(int prealocate = 10) { _list.reserve(prealocate); }

    /// Takes a member function of the receiver, or any other function that must not outlive it.
    template <class Receiver, class Function>
    void Add(Receiver* receiver, Function function) {
        if (_invoking == 0) std::erase_if(_list, [](const auto& entry) { return !entry->callback; });
        std::any method;
        if constexpr (std::is_member_function_pointer_v<Function>) method = function;
        _list.push_back(std::make_shared<Entry>(Entry{{receiver, std::move(function)}, std::move(method)}));
    }

    /// Removes the first callback that calls this member function on this receiver.
    template <class Receiver, class Method>
    void Remove(const Receiver* receiver, Method method) {
        if (const auto found = Find(receiver, method); found != _list.end()) _list.erase(found);
    }

    template <class Receiver, class Method>
    bool Contains(const Receiver* receiver, Method method) const {
        return Find(receiver, method) != _list.end();
    }

    /// A callback's failure ends the round and reaches the caller.
    void Invoke(Args... args) {
        ++_invoking;
        const OnLeaving endRound{[this] { --_invoking; }};
        for (std::size_t i = 0; i < _list.size(); ++i) {
            const std::shared_ptr<Entry> running = _list[i];  // it may remove itself
            running->callback(args...);
        }
    }

private:
    struct Entry {
        Callback<Args...> callback;
        std::any method;
    };

    template <class Receiver, class Method>
    auto Find(const Receiver* receiver, Method method) const {
        static_assert(std::is_member_function_pointer_v<Method>, "only member functions can be compared");
        return std::ranges::find_if(_list, [&](const auto& entry) {
            const Method* listed = std::any_cast<Method>(&entry->method);
            return listed && *listed == method && entry->callback.Receiver() == LifetimeOf(*receiver);
        });
    }

    std::vector<std::shared_ptr<Entry>> _list;
    int _invoking = 0;
};

}  // namespace Pevrane::Common
