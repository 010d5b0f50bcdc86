#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

/// All that enemies do in a physics step: they take hits, die, wake, pursue and punch.
class EnemySystems final : public InjectableFeature {
public:
    explicit EnemySystems(Contexts& contexts);
};

}  // namespace Pevrane
