/*
 * Sizes and places children in a row or column, working down the tree. ArrangeTree fits labels and
 * hands over to a group where it meets one; the group arranges its children through ArrangeTree in
 * turn. Within a group the order matters: members of fixed length are measured first, the shares
 * then divide what is left, and positions come last. Changes only invalidate the CanvasWorld, and
 * sizes are worked out when Arrange is called.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/canvas_world.h"
#include "engine/canvas/label.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

RectTransform* MemberRect(const SceneObject& child) {
    const auto* item = FindLive<LayoutItem>(child);
    // Null means that the child takes no place in the line.
    return item && item->ignore ? nullptr : FindLive<RectTransform>(child);
}

}  // namespace

void Describe(EnumDescription<LayoutDirection>& type) {
    type.Values({"Row", "Column"});
}

void LayoutGroup::Describe(Description<LayoutGroup>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("direction", &LayoutGroup::_direction);
    type.Field("spacing", &LayoutGroup::_spacing);
    type.Field("padding", &LayoutGroup::_padding).AtLeast(0);
    type.Field("align", &LayoutGroup::_align);
    type.Field("stretch", &LayoutGroup::_stretch);
    type.Field("fit", &LayoutGroup::_fit);
}

void LayoutItem::Describe(Description<LayoutItem>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("ignore", &LayoutItem::ignore);
    type.Field("share", &LayoutItem::share).AtLeast(0);
}

void LayoutGroup::OnEnable() {
    GetRuntime().Get<CanvasWorld>().Invalidate();
}

void LayoutGroup::OnLateFrame() {
    // Compared with the list kept by the last Gather, which shows children that were added,
    // removed or reordered.
    if (!std::ranges::equal(_order, GetTransform().Children())) GetRuntime().Get<CanvasWorld>().Invalidate();
}

void LayoutGroup::Arrange() {
    Gather();
    for (const Member& member : _members) {
        // The breadth is set before the child is arranged, since the height of a wrapped label
        // depends on it.
        if (_stretch) member.rect->SetLength(1 - Along(), Inside().Size()[1 - Along()]);
        if (member.share > 0) {
            // Counts as nothing for now, so that Length gives what the other members and the gaps
            // take.
            member.rect->SetLength(Along(), 0);
        } else {
            ArrangeTree(member.rect->Object());
        }
    }
    // Comes before the shares, because the room they divide is measured in the group's own area.
    if (auto* own = _fit ? Object().Find<RectTransform>() : nullptr) {
        own->SetLength(Along(), Length() + 2 * _padding[Along()]);
    }
    ShareOutRoom();
    PlaceMembers();
    for (const Transform* child : _order) {
        // Children outside the line keep their place, but labels and groups below them still need
        // sizing.
        if (!MemberRect(child->Object())) ArrangeTree(child->Object());
    }
}

Rect LayoutGroup::Inside() const {
    const Rect area = AreaOf(Object());
    return {area.min + _padding, area.max - _padding};
}

void LayoutGroup::Gather() {
    _order.assign(GetTransform().Children().begin(), GetTransform().Children().end());
    _members.clear();
    for (const Transform* child : _order) {
        const auto* item = FindLive<LayoutItem>(child->Object());
        if (RectTransform* rect = MemberRect(child->Object())) _members.push_back({rect, item ? item->share : 0});
    }
}

float LayoutGroup::Length() const {
    // Starts one gap short, as there is one gap fewer than members: three of 20 with a spacing of
    // 5 make 70.
    float length = _members.empty() ? 0 : -_spacing;
    for (const Member& member : _members) length += member.rect->Size()[Along()] + _spacing;
    return length;
}

void LayoutGroup::ShareOutRoom() {
    float shares = 0;
    for (const Member& member : _members) shares += member.share;
    // Worked out once, before the loop changes the lengths it rests on. Members that overflow the
    // group leave 0, not a negative length.
    const float room = std::max(Inside().Size()[Along()] - Length(), 0.0f);
    for (const Member& member : _members) {
        if (member.share == 0) continue;
        // A room of 90 with shares of 1 and 2 gives 30 and 60. Skipping zero shares also means
        // that the divisor is not 0 here.
        member.rect->SetLength(Along(), room * member.share / shares);
        ArrangeTree(member.rect->Object());
    }
}

void LayoutGroup::PlaceMembers() {
    const Rect inside = Inside();
    const int along = Along();
    const float length = Length();
    const float start = inside.min[along] + (inside.Size()[along] - length) * ShareOf(_align)[along];
    float used = 0;
    for (const Member& member : _members) {
        const Vector2 size = member.rect->Size();
        Vector2 corner = inside.min + (inside.Size() - size) * ShareOf(_align);
        // Heights grow upward, so a column counts down from its top: in a length of 70, a first
        // member 20 high has its lower corner at start + 50.
        corner[along] = start + (_direction == LayoutDirection::Row ? used : length - used - size.y);
        used += size[along] + _spacing;

        member.rect->Place();
        Transform& transform = member.rect->GetTransform();
        // Set after Place, so the group's position is the one that stays. The pivot turns a corner
        // into a position: corner 10, size 40 and pivot 0.5 give 30. Depth is kept.
        transform.SetLocalPosition({corner + size * member.rect->Pivot(), transform.LocalPosition().z});
    }
}

void ArrangeTree(SceneObject& object) {
    if (!object.IsActive()) return;
    // The label goes first, since a group on the same object arranges within the area it sets.
    if (auto* label = FindLive<Label>(object)) label->FitArea();
    // Stops here because Arrange visits the children itself.
    if (auto* group = FindLive<LayoutGroup>(object)) return group->Arrange();
    for (const Transform* child : object.GetTransform().Children()) ArrangeTree(child->Object());
}

}  // namespace Engine
