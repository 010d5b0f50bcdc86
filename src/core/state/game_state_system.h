/*
 * Groups the systems that start the game state and request saves.
 */
#pragma once

#include "core/loop/injectable_feature.h"

namespace Pevrane {

class GameStateSystem final : public InjectableFeature {
public:
    explicit GameStateSystem(Contexts& contexts);
};

}  // namespace Pevrane
