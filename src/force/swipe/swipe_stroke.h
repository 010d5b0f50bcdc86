#pragma once

#include "engine/scene/behaviour.h"

class Contexts;

namespace Engine {
class ParticleSystem;
}

namespace Pevrane {

/// Leaves a fading stroke under the finger while it moves in play, so that a swipe shows before it is cast. Its object
/// lies on a screen canvas and carries the stroke's effect, whose systems are drawn on the canvas and left behind where
/// the finger was. Their `rateOverDistance` is per canvas unit, so the stroke looks the same on every screen.
class SwipeStroke final : public Behaviour {
public:
    static void Describe(Description<SwipeStroke>& type);

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Part {
        ParticleSystem* system = nullptr;
        float perUnit = 0;  ///< particles for each canvas unit of the stroke
    };

    /// Whether a stroke may be drawn now: in play, and not while the finger holds a grabbed object.
    bool MayDraw() const;
    void Follow(Vector2 pointer);

    Contexts* _contexts = nullptr;
    std::vector<Part> _parts;
    bool _drawing = false;
};

}  // namespace Pevrane
