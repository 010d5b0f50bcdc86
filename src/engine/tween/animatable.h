#pragma once

#include <optional>

#include "engine/math/quaternion.h"

namespace Engine {

/// A component that `TweenAlpha` and a TweenAnimation can fade.
class IFadeable {
public:
    virtual ~IFadeable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// A component that lays its object out. A TweenAnimation moves such an object through it, and not by its transform.
class IAnchored {
public:
    virtual ~IAnchored() = default;
    virtual Vector2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
};

/// A body that a TweenPath can carry along, so that it pushes what it meets.
class IPathBody {
public:
    virtual ~IPathBody() = default;
    /// In the world. There is no rotation when the path leaves the facing alone.
    virtual void FollowPath(Vector3 position, std::optional<Quaternion> rotation) = 0;
};

}  // namespace Engine
