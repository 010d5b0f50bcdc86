#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/animatable.h"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

void Describe(EnumDescription<Alignment>& type);
/// Where an alignment lies in a rectangle, from (0, 0) at its bottom left to (1, 1).
Vector2 ShareOf(Alignment alignment);

/// The point or the part of its parent's area that a rectangle holds on to, in shares from the bottom left.
struct RectAnchor {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    bool operator==(const RectAnchor&) const = default;
};

/// An alignment, `Fill`, `FillTop`, `FillBottom`, `FillLeft`, `FillRight`, `FillWidth`, `FillHeight`, `[x, y]` or
/// `[left, bottom, right, top]`.
template <>
struct Codec<RectAnchor> {
    static void Read(RectAnchor& value, const Node& node, ReadContext& context);
};

/// An anchored position, with where it last put its transform, so that a move of the transform can be told from it.
struct RectPosition {
    Vector2 anchored;
    Vector2 placed;
};

template <>
struct Codec<RectPosition> {
    static void Read(RectPosition& value, const Node& node, ReadContext& context);
};

/// Gives its object an area on a canvas, in canvas units with y up. It keeps the Transform at the pivot; scale and
/// rotation are the Transform's own, and moving the Transform moves the rectangle.
class RectTransform final : public Behaviour, public IAnchored {
public:
    static void Describe(Description<RectTransform>& type);

    RectAnchor Anchor() const { return _anchor; }
    void SetAnchor(RectAnchor anchor);
    /// The point about which it scales and turns, in shares of its own area.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// From the anchor to the pivot.
    Vector2 AnchoredPosition() const override;
    void SetAnchoredPosition(Vector2 position) override;
    /// How much larger it is than its anchor; along an axis that does not stretch, simply its size.
    Vector2 OwnSize() const { return _size; }
    void SetOwnSize(Vector2 size);

    /// In the object's own space, which has its origin at the pivot.
    Rect Area() const;
    Vector2 Size() const { return Area().Size(); }
    /// Makes `Size()` that long along an axis (0 for x, 1 for y), whatever the anchor.
    void SetLength(int axis, float length);

    /// Brings all layout up to date, which otherwise happens once a frame, before drawing.
    void LayOutNow();
    /// Moves the Transform to where the anchor now is.
    void Place();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

private:
    template <class T>
    void Reshape(T& field, T value);
    Rect ParentArea() const;

    RectAnchor _anchor;
    Vector2 _pivot{0.5f};
    RectPosition _position;
    Vector2 _size;
};

/// An object's area in its own space. One without a RectTransform has its parent's.
Rect AreaOf(const SceneObject& object);

}  // namespace Engine
