#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// How quick kills make a combo.
class ComboConfig final : public Record {
public:
    static void Describe(Description<ComboConfig>& type);

    std::vector<int> minEnemiesCount;  ///< the kills of combo level 1, 2, and on, rising
    float maxTimeBetweenEnemies = 0;   ///< real seconds from one kill to the next, or the combo ends
};

}  // namespace Pevrane
