/*
 * Fills a panel with one row for each data item and recycles the row objects through a factory.
 * LoadView runs Init, replaces the rows through UpdateList, and only then activates the list and
 * raises OnViewLoaded, so listeners find it filled. Init must come before UpdateList or
 * AddElement, because both rely on the container and on the factory's template.
 */
#pragma once

#include "common/gui/lists/scrolled_list_item_factory.h"
#include "engine/base/event.h"
#include "engine/scene/behaviour.h"

namespace Pevrane::Common {

/// Marks the object below which a list's rows live.
class ScrolledPanel final : public Component {};

/// A row that shows one T.
template <class T>
class ScrolledListElement : public Behaviour {
public:
    virtual void SetData(const T& data, Transform& parentTransform) {
        // Copies are made beside the template, which may sit deeper than the panel's direct
        // children, so the first call may have to move the row.
        if (GetTransform().Parent() != &parentTransform) GetTransform().SetParent(&parentTransform, KeepPose::Local);
        _dataCache = data;
    }
    virtual void UpdateData(const T& data) { _dataCache = data; }
    virtual void Click() {}

    const T& DataCache() const { return _dataCache; }

private:
    T _dataCache{};
};

/// Shows a row for each item. The first TElement in its panel is the original of the rows, and is itself never shown.
template <class TData, class TElement>
class ScrolledList : public Behaviour {
public:
    static void Describe(Description<ScrolledList>& type) {
        type.Field("prewarmCount", &ScrolledList::_prewarmCount).AtLeast(0);
        type.Field("container", &ScrolledList::_container);
        type.Inject(&ScrolledList::_itemFactory);
    }

    virtual void LoadView(std::span<const TData> elements) {
        Init();
        UpdateList(elements);
        Object().SetActive(true);
        OnViewLoaded.Raise();
    }

    virtual void Init() {
        if (IsInitialized()) return;
        if (!_container) _container = &Require<ScrolledPanel>(Object());
        _listElementCache = &Require<TElement>(_container->Object());
        // Switched off before the prewarm, so the copies start inactive too and
        // CacheAndClearPanel, which collects active children, passes over the template.
        _listElementCache->Object().SetActive(false);
        _itemFactory->SetTemplate(_listElementCache->Object());
        _itemFactory->Prewarm(_prewarmCount);
    }

    // With a prewarm of 5 and no other active objects in the panel, a first load of 7 items takes
    // 5 pooled rows and creates 2. A reload with 3 items returns all 7, takes 3 and leaves 4 in
    // the pool.
    virtual void UpdateList(std::span<const TData> elements) {
        CacheAndClearPanel();
        for (const TData& element : elements) AddElement(element);
    }

    virtual void CacheAndClearPanel() {
        _children.clear();
        for (const Transform* child : _container->GetTransform().Children()) {
            // Inactive children are skipped because a pooled row that was given back again would
            // stand in the pool twice and serve two items.
            if (child->Object().IsActiveSelf()) _children.emplace_back(&child->Object());
        }
        GiveRowsBack();
    }

    virtual void AddElement(const TData& element) { _children.emplace_back(&TakeRow(element)); }

    // The template reference doubles as the flag, so an Init that throws for a missing panel or
    // element can be run again.
    bool IsInitialized() const { return static_cast<bool>(_listElementCache); }
    ScrolledPanel& Container() const { return *_container; }
    /// The rows in use, from the top.
    std::span<const Ref<SceneObject>> Children() const { return _children; }

    Event<> OnViewLoaded;

protected:
    SceneObject& TakeRow(const TData& element) {
        SceneObject& row = _itemFactory->GetOrCreate();
        row.Get<TElement>().SetData(element, _container->GetTransform());
        return row;
    }

    void GiveRowsBack() {
        for (const Ref<SceneObject>& row : _children) _itemFactory->Destroy(*row);
        _children.clear();
    }

    Ref<TElement> _listElementCache;
    std::vector<Ref<SceneObject>> _children;
    ScrolledListItemFactory* _itemFactory = nullptr;

private:
    template <class T>
    static T& Require(const SceneObject& object) {
        T* found = object.FindInChildren<T>(Inactive::Include);
        if (!found) throw Error("{} has no {} below it", object.Path(), NameOf(typeid(T)));
        return *found;
    }

    int _prewarmCount = 5;
    Ref<ScrolledPanel> _container;  ///< the first below it, unless it is set
};

}  // namespace Pevrane::Common
