#pragma once

#include "engine/base/ref.h"

namespace Engine {

/// A step of game logic. It overrides the phases that it takes part in.
class System : public Referable {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// Once, before the first tick.
    virtual void Initialize() {}
    virtual void Execute() {}
    /// In every tick, after all systems of the list have executed.
    virtual void Cleanup() {}
    /// Once, after the last tick.
    virtual void TearDown() {}
};

}  // namespace Engine
