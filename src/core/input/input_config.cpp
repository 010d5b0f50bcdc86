/*
 * Ties the input settings to their field names and limits, and then checks the record as a whole
 * for what the limits of single fields cannot catch.
 */
#include "core/input/input_config.h"

namespace Pevrane {

void InputConfig::Joystic::Describe(Description<Joystic>& type) {
    type.Field("size", &Joystic::size).Above(0);
    type.Field("dragSize", &Joystic::dragSize).AtLeast(0);
}

void InputConfig::Swipe::Describe(Description<Swipe>& type) {
    // The upper limit also bounds the sample buffer, which SwipeDetectorContinuous reserves in
    // proportion to this time.
    type.Field("time", &Swipe::time).Above(0).AtMost(10);
    type.Field("minDistance", &Swipe::minDistance).AtLeast(0);
    type.Field("maxDistance", &Swipe::maxDistance).AtLeast(0);
    type.Field("timeout", &Swipe::timeout).AtLeast(0);
}

void InputConfig::ScreencastParams::Describe(Description<ScreencastParams>& type) {
    type.Field("time", &ScreencastParams::time).AtLeast(0);
    type.Field("size", &ScreencastParams::size).AtLeast(0);
}

void InputConfig::Describe(Description<InputConfig>& type) {
    type.Field("isMultiTouchEnabled", &InputConfig::isMultiTouchEnabled);
    type.Field("joystic", &InputConfig::joystic);
    type.Field("swipe", &InputConfig::swipe);
    type.Field("aimAssist", &InputConfig::aimAssist);
    type.Field("inputQueueSize", &InputConfig::inputQueueSize).Range(1, 1000);
    type.Field("inputQueueTime", &InputConfig::inputQueueTime).AtLeast(0);
    // Both zero tests guard later code: DirectionInputDetector divides by joystic.size, and
    // ScreenInputSystem writes to the front of a history that has inputQueueSize places.
    type.Check([](const InputConfig& config) {
        // A field that the file leaves out is not held to its limits.
        if (config.joystic.size == 0) throw Error("joystic.size: expected a number above 0");
        if (config.inputQueueSize == 0) throw Error("inputQueueSize: expected at least 1");
        // Equal distances pass; only a maximum below the minimum is refused.
        if (config.swipe.maxDistance < config.swipe.minDistance) {
            throw Error("swipe.maxDistance: expected at least minDistance");
        }
    });
}

}  // namespace Pevrane
