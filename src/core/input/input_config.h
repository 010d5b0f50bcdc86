#pragma once

#include "engine/assets/record.h"
#include "engine/platform/platform.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Distances on the screen are in inches.
class InputConfig final : public Record {
public:
    struct Joystic {
        static void Describe(Description<Joystic>& type);

        float DragSizeSqr() const { return dragSize * dragSize; }

        float size = 0;      ///< the distance of a full deflection
        float dragSize = 0;  ///< beyond this the centre follows the finger
    };

    struct Swipe {
        static void Describe(Description<Swipe>& type);

        float time = 0;         ///< the last seconds of a stroke that count
        float minDistance = 0;  ///< a stroke must be longer
        float maxDistance = 0;  ///< the length of a stroke of full strength
        float timeout = 0;      ///< seconds after a press in which it may still become a swipe
    };

    struct ScreencastParams {
        static void Describe(Description<ScreencastParams>& type);

        float time = 0;  ///< real seconds for which a hit is remembered
        float size = 0;  ///< the radius of the cast, in metres
    };

    static void Describe(Description<InputConfig>& type);

    bool isMultiTouchEnabled = false;  ///< makes no difference while the platforms report a single pointer
    Joystic joystic;
    Swipe swipe;
    ScreencastParams aimAssist;
    int inputQueueSize = 0;
    float inputQueueTime = 0;  ///< seconds between the samples of the pointer's history
};

/// The pixels per inch by which strokes are measured. Its floor keeps a tap on a coarse screen from being a swipe.
inline float StrokeDensity(ScreenInfo screen) {
    return std::max(screen.DotsPerInch(), 72.0f);
}

}  // namespace Pevrane
