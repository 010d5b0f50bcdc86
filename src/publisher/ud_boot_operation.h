#pragma once

#include "core/boot/boot_operations.h"
#include "publisher/ulvoro_dunmo.h"

namespace Pevrane {

/// Holds the boot until the publisher's services are ready.
class UDBootOperation final : public IPreBootOperation {
public:
    Task<> Invoke() override { co_await Until(&UlvoroDunmo::IsInitFinished); }
};

}  // namespace Pevrane
