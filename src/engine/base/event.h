#pragma once

#include <functional>
#include <list>
#include <utility>

#include "engine/base/ref.h"

namespace Engine {

/// A function that does nothing when it is empty or its receiver is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// For a function that refers to nothing that can die before the callback does.
    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function)
        : _function(std::move(function)) {}

    /// Takes a member function of the receiver, or any other function that must not outlive it.
    template <class Receiver, class Function>
    Callback(Receiver* receiver, Function function) : _receiver(LifetimeOf(*receiver)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = [receiver, function](Args... args) { (receiver->*function)(std::forward<Args>(args)...); };
        } else {
            _function = std::move(function);
        }
    }

    explicit operator bool() const { return _function && (!_receiver.IsSet() || _receiver.IsAlive()); }
    void operator()(Args... args) const {
        if (*this) _function(std::forward<Args>(args)...);
    }
    Lifetime Receiver() const { return _receiver; }

private:
    Lifetime _receiver;
    std::function<void(Args...)> _function;
};

/// Calls its handlers in the order they were added. Handlers may come and go while it is being raised; one that is
/// added then is first called the next time. A handler's failure ends the round and reaches whoever raised it.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> callback) { _handlers.push_back({std::move(callback)}); }

    template <class Receiver, class Function>
    void Add(Receiver* receiver, Function function) {
        Add(Callback<Args...>(receiver, std::move(function)));
    }

    /// Removes every handler of that receiver. A receiver that is destroyed need not call this.
    template <class Receiver>
    void Remove(const Receiver* receiver) {
        for (Handler& handler : _handlers) handler.removed |= handler.callback.Receiver() == LifetimeOf(*receiver);
        Sweep();
    }

    void Clear() {
        for (Handler& handler : _handlers) handler.removed = true;
        Sweep();
    }

    bool IsEmpty() const { return _handlers.empty(); }

    void Raise(Args... args) {
        const Round round(*this);
        auto handler = _handlers.begin();
        for (std::size_t left = _handlers.size(); left > 0; --left, ++handler) {
            if (!handler->removed) handler->callback(args...);
        }
    }

private:
    struct Handler {
        Callback<Args...> callback;
        bool removed = false;
    };

    struct Round {
        explicit Round(Event& raised) : event(raised) { ++event._rounds; }
        ~Round() {
            --event._rounds;
            event.Sweep();
        }
        Event& event;
    };

    void Sweep() {
        if (_rounds == 0) _handlers.remove_if([](const Handler& h) { return h.removed || !h.callback; });
    }

    std::list<Handler> _handlers;
    int _rounds = 0;
};

}  // namespace Engine
