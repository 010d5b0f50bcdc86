/*
 * Draws an index at random in proportion to the weights of a described list.
 */
#include "common/data/weighted_random_config.h"

#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void WeightedRandomConfig::Weight::Describe(Description<Weight>& type) {
    type.Field("name", &Weight::name);
    type.Field("weight", &Weight::weight).Range(0, 1'000'000);
}

void WeightedRandomConfig::Describe(Description<WeightedRandomConfig>& type) {
    type.Field("weights", &WeightedRandomConfig::weights);
}

int WeightedRandomConfig::GetRandomIndex() const {
    int sum = 0;
    for (const Weight& entry : weights) sum += entry.weight;
    int drawn = Runtime::Current().Random().Range(0, sum);
    for (int index = 0; index < std::ssize(weights); ++index) {
        // With weights 2, 0 and 3, a draw of 3 falls to 1, stays 1, then reaches -2 and gives
        // index 2. A weight of 0 cannot take the draw below zero, so it is not picked here.
        drawn -= weights[index].weight;
        if (drawn < 0) return index;
    }
    return 0;
}

}  // namespace Pevrane::Common
