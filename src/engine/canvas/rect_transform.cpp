/*
 * Works out a rectangle's area from its parent's area, its anchor and its own size, and moves the
 * Transform so that the pivot sits at its offset from the anchor. A changed anchor, pivot or size
 * places this object at once and invalidates the canvas world, which leaves the rest to the next
 * layout. The position is stored with the place last written to the Transform, so a move made
 * through the Transform is taken over instead of undone. An object whose canvas covers the screen
 * takes that canvas's area and is not placed.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, RectAnchor> stretchingAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
};

RectAnchor NamedAnchor(const Node& node) {
    std::string names;
    for (const auto& [name, alignment] : EnumDescription<Alignment>::All()) {
        // An alignment is a point, so both ends of the anchor are the same.
        const Vector2 share = ShareOf(static_cast<Alignment>(alignment));
        if (name == node.AsText()) return {share, share};
        names += fmt::format("{}, ", name);
    }
    for (const auto& [name, anchor] : stretchingAnchors) {
        if (name == node.AsText()) return anchor;
        names += fmt::format("{}, ", name);
    }
    node.Expected(names + "or a list of 2 or 4 numbers");
}

const Canvas* ScreenCanvasOn(const SceneObject& object) {
    const auto* canvas = object.Find<Canvas>();
    return canvas && canvas->CoversScreen() ? canvas : nullptr;
}

}  // namespace

void Describe(EnumDescription<Alignment>& type) {
    type.Values({"TopLeft", "Top", "TopRight", "Left", "Centre", "Right", "BottomLeft", "Bottom", "BottomRight"});
}

Vector2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum running row by row from the top left: Right is 5, which gives column 2
    // and row 1, hence (1, 0.5).
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

void Codec<RectAnchor>::Read(RectAnchor& value, const Node& node, ReadContext& context) {
    if (!node.IsList()) {
        value = NamedAnchor(node);
    } else if (node.Items().size() == 2) {
        value.min = value.max = ReadAs<Vector2>(node, context);
    } else {
        const auto sides = ReadAs<Vector4>(node, context);
        value = {{sides.x, sides.y}, {sides.z, sides.w}};
    }
}

void Codec<RectPosition>::Read(RectPosition& value, const Node& node, ReadContext& context) {
    // Only the offset is read. The placed part stays zero, so the first Place adds the Transform's
    // own starting position to the offset.
    ReadValue(value.anchored, node, context);
}

void RectTransform::Describe(Description<RectTransform>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("anchor", &RectTransform::_anchor);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("position", &RectTransform::_position);
    type.Field("size", &RectTransform::_size);
}

template <class T>
void RectTransform::Reshape(T& field, T value) {
    if (field == value) return;
    field = value;
    Place();
    GetRuntime().Get<CanvasWorld>().Invalidate();
}

void RectTransform::SetAnchor(RectAnchor anchor) {
    Reshape(_anchor, anchor);
}

void RectTransform::SetPivot(Vector2 pivot) {
    Reshape(_pivot, pivot);
}

void RectTransform::SetOwnSize(Vector2 size) {
    Reshape(_size, size);
}

void RectTransform::SetLength(int axis, float length) {
    Vector2 size = _size;
    // Takes off what the anchor contributes: for a length of 150 in a parent 200 wide, an anchor
    // from 0 to 1 needs an own size of -50.
    size[axis] = length - (ParentArea().Size() * (_anchor.max - _anchor.min))[axis];
    SetOwnSize(size);
}

Vector2 RectTransform::AnchoredPosition() const {
    // Whatever the Transform has moved since it was last placed counts as part of the offset.
    return _position.anchored + (Vector2(GetTransform().LocalPosition()) - _position.placed);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Recording the present place discards any such move, so that Place starts from exactly the
    // given position.
    _position = {position, GetTransform().LocalPosition()};
    Place();
}

Rect RectTransform::Area() const {
    if (const Canvas* canvas = ScreenCanvasOn(Object())) return canvas->ScreenArea();
    const Vector2 span = _anchor.max - _anchor.min;
    // Without a span the parent's area has no influence, which spares the climb through the
    // ancestors. A negative sum becomes an empty area.
    const Vector2 size = glm::max(span == Vector2(0) ? _size : _size + span * ParentArea().Size(), 0.0f);
    // With a size of 100 by 40 and a pivot of (0.5, 0), x runs from -50 to 50 and y from 0 to 40.
    return {-_pivot * size, (1.0f - _pivot) * size};
}

Rect RectTransform::ParentArea() const {
    return Object().Parent() ? AreaOf(*Object().Parent()) : Rect{};
}

void RectTransform::Place() {
    if (ScreenCanvasOn(Object())) return;
    const Rect parent = ParentArea();
    // Must come before the placed position is overwritten, since the Transform's own move is
    // measured against the old one.
    _position.anchored = AnchoredPosition();
    // The anchor is taken at the pivot's share between its two ends: with a parent from -100 to
    // 100, an anchor from 0 to 1 and a pivot of 0.5, that is 0.
    _position.placed = parent.min + parent.Size() * glm::mix(_anchor.min, _anchor.max, _pivot) + _position.anchored;
    const Vector3 local = GetTransform().LocalPosition();
    // The depth is the Transform's own and is kept.
    if (Vector2(local) != _position.placed) GetTransform().SetLocalPosition({_position.placed, local.z});
}

void RectTransform::LayOutNow() {
    GetRuntime().Get<CanvasWorld>().LayOut();
}

void RectTransform::OnCreate() {
    Place();
}

void RectTransform::OnEnable() {
    GetRuntime().Get<CanvasWorld>().Invalidate();
}

void RectTransform::OnDisable() {
    GetRuntime().Get<CanvasWorld>().Invalidate();
}

void RectTransform::OnReparented() {
    GetRuntime().Get<CanvasWorld>().Invalidate();
}

// The parent's area is passed down as it is, not shifted by the object's own position.
Rect AreaOf(const SceneObject& object) {
    if (const auto* rect = object.Find<RectTransform>()) return rect->Area();
    if (const Canvas* canvas = ScreenCanvasOn(object)) return canvas->ScreenArea();
    return object.Parent() ? AreaOf(*object.Parent()) : Rect{};
}

}  // namespace Engine
