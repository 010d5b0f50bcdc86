#pragma once

#include <memory>
#include <vector>

#include "engine/scene/runtime.h"

namespace Engine {

/// A runtime's module that holds the one shared T, made on first use.
template <class T>
class SharedInstance {
public:
    static SharedInstance& OfCurrentRuntime() { return Runtime::Current().Get<SharedInstance>(); }

    T& Get() {
        if (!_current) _current = std::make_unique<T>();
        return *_current;
    }

    /// Null makes the next `Get` start afresh. The previous instance stays until the runtime ends, because services and
    /// objects that have yet to be destroyed still point to it.
    void Set(std::unique_ptr<T> instance) {
        if (_current) _retired.push_back(std::move(_current));
        _current = std::move(instance);
    }

private:
    std::vector<std::unique_ptr<T>> _retired;
    std::unique_ptr<T> _current;
};

}  // namespace Engine
