#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/system.h"
#include "engine/reflect/description.h"

namespace Engine {

/// Owns systems, other lists among them, and runs each phase on them in the order of adding. A member's failure ends
/// that run and reaches the caller.
class SystemList : public System {
public:
    struct Member {
        std::unique_ptr<System> system;
        ObjectView view;  ///< for injection; its type is null when the class describes nothing
    };

    /// Makes a T from the arguments and appends it.
    template <std::derived_from<System> T, class... Args>
    SystemList& Add(Args&&... args) {
        T* system = new T(std::forward<Args>(args)...);
        ObjectView view{system};
        if constexpr (Described<T>) view = ViewOf(*system);
        return Adopt(system, view);
    }

    std::span<const Member> Members() const { return _members; }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

private:
    SystemList& Adopt(System* owned, ObjectView view);

    std::vector<Member> _members;
};

}  // namespace Engine
