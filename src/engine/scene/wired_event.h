#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A call that a designer wires to an event: `{on: ../Door, call: DoorBehaviour.Open}`, with `with: value` for a
/// method that takes an argument. The object's own `SetActive` and a behaviour's `SetEnabled` can always be called.
struct WiredCall {
    void Run() const;

    Ref<Referable> target;
    std::function<void(Referable& target)> call;
};

template <>
struct Codec<WiredCall> {
    static void Read(WiredCall& value, const Node& node, ReadContext& context);
    static void Copy(WiredCall& to, const WiredCall& from, const CopyMap& copies) {
        to = {copies.Map(from.target), from.call};
    }
};

/// An event that is also a designer field: a list of calls, which run before the handlers added in code.
template <class... Args>
class WiredEvent : public Event<Args...> {
public:
    void Raise(Args... args) {
        for (const WiredCall& wired : calls) wired.Run();
        Event<Args...>::Raise(args...);
    }

    std::vector<WiredCall> calls;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
    static void Read(WiredEvent<Args...>& value, const Node& node, ReadContext& context) {
        ReadValue(value.calls, node, context);
    }
    static void Copy(WiredEvent<Args...>& to, const WiredEvent<Args...>& from, const CopyMap& copies) {
        CopyValue(to.calls, from.calls, copies);
    }
};

}  // namespace Engine
