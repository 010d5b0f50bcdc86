#pragma once

#include "engine/scene/behaviour.h"

namespace Pevrane {

/// A button's way to the publisher's debug screen.
class DebugCohortButton final : public Behaviour {
public:
    static void Describe(Description<DebugCohortButton>& type);

    void Click();
};

}  // namespace Pevrane
