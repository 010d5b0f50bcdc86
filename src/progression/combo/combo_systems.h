#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// Counts kills that follow each other quickly, and raises the combo level at each count that the tuning names. A
/// swipe that hits nothing, a long pause between kills and the start of a level end the combo.
class ComboSystem final : public InjectableFeature {
public:
    explicit ComboSystem(Contexts& contexts);
};

}  // namespace Pevrane
