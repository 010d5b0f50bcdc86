#pragma once

#include <array>
#include <typeinfo>

#include "engine/scene/behaviour.h"

namespace Engine::Physics {

/// Picks the behaviours out of an object's components by their classes, each of which it looks into once. Casting
/// every component of every object that meets something cost more than telling the behaviours, and most of those
/// that an object holds hear nothing of what it meets, so they are passed over by their classes too.
class Hearers {
public:
    /// Null for a component that is no behaviour, or whose class does not override the callback.
    Behaviour* Of(Component& component, Behaviour::TouchCallback callback);

    /// Calls `tell(Behaviour&)` for the object's live behaviours whose classes override the callback, which is what
    /// `tell` calls. They may add components, and destroy anything.
    template <class Call>
    void Tell(const Ref<SceneObject>& object, Behaviour::TouchCallback callback, const Call& tell) {
        for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
            Behaviour* behaviour = Of(*object->Components()[i], callback);
            if (behaviour && behaviour->IsLive()) behaviour->Guard([&] { tell(*behaviour); });
        }
    }

private:
    struct Kind {
        const std::type_info* type = nullptr;
        /// From the component to its behaviour, or none.
        std::optional<std::ptrdiff_t> offset;
        std::uint8_t callbacks = 0;  ///< those that the class overrides
    };

    const Kind& Find(const Component& component, const std::type_info* type);

    std::vector<Kind> _kinds;  ///< by the address of their type
    /// Those last met, each in the place that the address of its type picks, so that most components cost one look.
    std::array<Kind, 64> _recent;
};

}  // namespace Engine::Physics
