#pragma once

#include "engine/tasks/task.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Work that the boot waits for before it loads the core scene.
class IPreBootOperation {
public:
    virtual ~IPreBootOperation() = default;
    virtual Task<> Invoke() = 0;
};

/// Work that the boot waits for once the core scene is there.
class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual Task<> Invoke() = 0;
};

}  // namespace Pevrane
