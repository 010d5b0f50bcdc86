#pragma once

#include "engine/math/layer.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// What the aim assist looks for under the finger.
class IAimLayers {
public:
    virtual ~IAimLayers() = default;

    virtual LayerMask Swipeable() const = 0;
    /// Hides the swipeable objects behind it.
    virtual LayerMask Blocking() const = 0;
};

}  // namespace Pevrane
