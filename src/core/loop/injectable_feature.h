#pragma once

#include "generated/engine_names.h"
#include "generated/feature.h"

class Contexts;

namespace Pevrane {

/// A feature whose systems get what they describe a need for, before they are initialised.
///
///     SaveSystem::SaveSystem(Contexts& contexts) {
///         AddAll<FirstSystem, SecondSystem>(contexts);
///     }
class InjectableFeature : public Feature {
public:
    using Feature::Feature;

    /// Injects the members, and those of the injectable features among them.
    void IncjectSelfAndChildren(Container& container);

protected:
    /// Appends the systems in order, handing the contexts to each whose constructor takes them.
    template <class... Systems>
    void AddAll(Contexts& contexts) {
        (AddOne<Systems>(contexts), ...);
    }

private:
    template <class T>
    void AddOne(Contexts& contexts) {
        if constexpr (std::is_constructible_v<T, Contexts&>) {
            Add<T>(contexts);
        } else {
            Add<T>();
        }
    }

    static void InjectInChilndren(std::span<const Member> collection, Container& container);
    static void InjectOrQueue(Container& container, ObjectView object);
};

}  // namespace Pevrane
