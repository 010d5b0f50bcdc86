#pragma once

#include "common/gui/lists/scrolled_list.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"

namespace Pevrane::Common {

/// A list that has objects only for the rows in view. Its object has a ScrollView, and its first child is the viewport.
/// The panel and the rows have their pivots at the top.
template <class T>
class ScrollListPooled : public ScrolledList<T, ScrolledListElement<T>> {
    using List = ScrolledList<T, ScrolledListElement<T>>;

public:
    void Init() override {
        if (this->IsInitialized()) return;
        List::Init();
        _childHeigth = AreaOf(this->_listElementCache->Object()).Size().y;
        if (const auto below = this->GetTransform().Children(); !below.empty() && _childHeigth > 0) {
            _height = AreaOf(below.front()->Object()).Size().y;
            _count = RowsIn(_height);
        }
        this->Object().template Get<ScrollView>().onValueChanged.Add(this, [this](Vector2) { UpdateChildren(); });
    }

    void UpdateList(std::span<const T> elements) override {
        List::UpdateList(elements);
        UpdateContainerSize();
    }

    void CacheAndClearPanel() override {
        RemoveAllChildren();
        _elements.clear();
    }

    /// Shows only after `UpdateContainerSize`.
    void AddElement(const T& element) override { _elements.push_back(element); }

    void UpdateContainerSize() {
        Panel().SetOwnSize({Panel().OwnSize().x, _childHeigth * _elements.size()});
        UpdateChildren();
    }

    /// Brings the row of that number, counted from 1, to the top of the viewport at `align` 0 and to its bottom at 1.
    void ScrollTo(int id, float align) {
        const float scrolledY = Lerp(_childHeigth * (id - 1), _childHeigth * id - _height, align);
        Panel().SetAnchoredPosition({Panel().AnchoredPosition().x, std::max(scrolledY, 0.0f)});
        UpdateChildren();
    }

    void UpdateChildren() { UpdateChildren(Panel().AnchoredPosition().y); }
    void UpdateChildren(float scrolledY) {
        const int total = static_cast<int>(_elements.size());
        const int above = RowsIn(scrolledY);
        const int first = std::max(std::min(above, total) - 1, 0);
        const int last = std::clamp(above + _count, first, total);
        if (first > _last || last < _first) {
            RemoveAllChildren();
            _first = _last = first;
        }
        for (; _first < first; ++_first) RemoveChildFirst();
        for (; _last > last; --_last) RemoveChildLast();
        while (_first > first) AddChild(--_first, 0);
        while (_last < last) AddChild(_last++, std::ssize(this->_children));
    }

private:
    RectTransform& Panel() const { return this->Container().Object().template Get<RectTransform>(); }
    int RowsIn(float height) const { return _childHeigth > 0 ? static_cast<int>(std::ceil(height / _childHeigth)) : 0; }

    void AddChild(int dataIndex, std::ptrdiff_t childIndex) {
        SceneObject& row = this->TakeRow(_elements[dataIndex]);
        this->_children.emplace(this->_children.begin() + childIndex, &row);
        const Vector3 original = this->_listElementCache->GetTransform().LocalPosition();
        row.GetTransform().SetLocalPosition({original.x, -dataIndex * _childHeigth, original.z});
    }

    void RemoveChildFirst() { RemoveChild(this->_children.begin()); }
    void RemoveChildLast() { RemoveChild(this->_children.end() - 1); }
    void RemoveChild(std::vector<Ref<SceneObject>>::iterator row) {
        this->_itemFactory->Destroy(**row);
        this->_children.erase(row);
    }
    void RemoveAllChildren() {
        this->GiveRowsBack();
        _first = _last = 0;
    }

    std::vector<T> _elements;
    float _childHeigth = 0;
    float _height = 0;  ///< of the viewport
    int _count = 10;    ///< rows that fit the viewport
    int _first = 0;     ///< the index of the first item that has a row
    int _last = 0;      ///< one past the last
};

}  // namespace Pevrane::Common
