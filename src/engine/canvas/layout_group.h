#pragma once

#include "engine/canvas/rect_transform.h"

namespace Engine {

enum class LayoutDirection { Row, Column };

void Describe(EnumDescription<LayoutDirection>& type);

/// Lines up its active children that have a RectTransform, from the left or from the top.
class LayoutGroup final : public Behaviour {
public:
    static void Describe(Description<LayoutGroup>& type);

    /// Sizes and places the children. Layout calls it.
    void Arrange();

    void OnEnable() override;
    void OnLateFrame() override;

private:
    struct Member {
        RectTransform* rect;
        float share;
    };

    int Along() const { return _direction == LayoutDirection::Row ? 0 : 1; }
    Rect Inside() const;
    void Gather();
    float Length() const;
    void ShareOutRoom();
    void PlaceMembers();

    LayoutDirection _direction = LayoutDirection::Column;
    float _spacing = 0;
    Vector2 _padding;
    Alignment _align = Alignment::Centre;
    bool _stretch = false;  ///< makes the children as broad as the group
    bool _fit = false;      ///< makes the group as long as its children
    std::vector<Member> _members;
    std::vector<Transform*> _order;  ///< the children when they were last arranged
};

/// Tells the parent's LayoutGroup how to treat this object.
class LayoutItem final : public Behaviour {
public:
    static void Describe(Description<LayoutItem>& type);

    bool ignore = false;
    float share = 0;  ///< above 0, its length is this share of the room that the others leave
};

/// Sizes an object and all that is active below it: fitted labels, and groups.
void ArrangeTree(SceneObject& object);

}  // namespace Engine
