#pragma once

#include "engine/scene/behaviour.h"

namespace Pevrane {

/// A debug aid: stops in the debugger when its object touches a member of an enemy group other than itself.
class CollisionTest final : public Behaviour {
public:
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Pevrane
