#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class WeightedRandomConfig final : public Record {
public:
    struct Weight {
        static void Describe(Description<Weight>& type);

        std::string name;
        int weight = 0;
    };

    static void Describe(Description<WeightedRandomConfig>& type);

    /// Each index as often as its weight says; 0 when nothing has any.
    int GetRandomIndex() const;

    std::vector<Weight> weights;
};

}  // namespace Pevrane::Common
