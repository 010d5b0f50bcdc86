#pragma once

#include "engine/tasks/task.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Whether the services outside the game have finished starting.
class IServicesStatus {
public:
    virtual ~IServicesStatus() = default;
    virtual bool IsReady() const = 0;
};

/// Work that the boot waits for, once the core scene is there.
class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual Task<> Invoke() = 0;
};

}  // namespace Pevrane
