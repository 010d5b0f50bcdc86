/*
 * Declares the feature that stores wins and carries out save requests.
 */
#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

class SaveSystem final : public InjectableFeature {
public:
    explicit SaveSystem(Contexts& contexts);
};

}  // namespace Pevrane
