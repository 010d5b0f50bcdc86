#pragma once

namespace Engine {

/// Runs an action when its scope is left, by a failure as well.
template <class Action>
struct OnLeaving {
    ~OnLeaving() { action(); }

    Action action;
};

}  // namespace Engine
