/*
 * Runs a dropdown whose list is filled from copies of one template item. Opening adds the copies
 * still lacking, hides the surplus and places the list; a click on a copy closes the list and sets
 * the value. The copies are kept for the next opening.
 */
#include "engine/canvas/dropdown.h"

#include "engine/scene/runtime.h"

namespace Engine {

void Dropdown::Describe(Description<Dropdown>& type) {
    type.Base<Widget>();
    type.Field("options", &Dropdown::_options);
    type.Field("value", &Dropdown::_value).AtLeast(0);
    type.Field("caption", &Dropdown::_caption).Required();
    type.Field("list", &Dropdown::_list).Required();
    type.Field("item", &Dropdown::_item).Required();
    type.Field("onValueChanged", &Dropdown::onValueChanged);
    type.Check([](const Dropdown& dropdown) {
        if (dropdown._value != dropdown.Held(dropdown._value)) throw Error("there is no option {}", dropdown._value);
        if (!dropdown._item->Object().FindInChildren<Label>(Inactive::Include)) throw Error("the item has no Label");
    });
}

int Dropdown::Held(int value) const {
    // With 3 options 5 becomes 2; with none the upper limit is -1 and the result 0. The cast comes
    // before the subtraction, as an unsigned size of 0 would wrap.
    return std::max(std::min(value, static_cast<int>(_options.size()) - 1), 0);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    Close();
    // SetValue returns early if the index stays, though the text there may be new.
    ShowCaption();
    SetValue(_value);
}

void Dropdown::SetValue(int value) {
    if (Held(value) == _value) return;
    _value = Held(value);
    ShowCaption();
    onValueChanged.Raise(_value);
}

void Dropdown::OnEnable() {
    Close();
    ShowCaption();
}

void Dropdown::Activate() {
    IsOpen() ? Close() : Open();
}

void Dropdown::Open() {
    // Having the focus is what lets OnFocusLost close the list.
    TakeFocus();
    while (_items.size() < _options.size()) AddItem();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->SetActive(i < _options.size());
        if (i < _options.size()) _items[i]->FindInChildren<Label>(Inactive::Include)->SetText(_options[i]);
    }
    _list->Object().SetActive(true);
    HangList(true);
    // Needs the layout that HangList has just done. A lower edge under 0 lies below the screen, so
    // the list goes above instead.
    if (_list->GetTransform().PointToWorld({_list->Area().min, 0}).y < 0) HangList(false);
}

void Dropdown::Close() {
    _list->Object().SetActive(false);
}

void Dropdown::AddItem() {
    SceneObject& item = GetRuntime().Scenes().Instantiate(_item->Object(), {.parent = _item->GetTransform().Parent()});
    // The index is taken before the push, so copy i always chooses option i.
    item.Get<Button>().onClick.Add(this, [this, index = static_cast<int>(_items.size())] {
        Close();
        SetValue(index);
    });
    _items.push_back(&item);
}

void Dropdown::HangList(bool below) {
    const float edge = below ? 0 : 1;
    // Each flip changes the sign, so only the size of the offset is kept: 8 gives -8 below and 8
    // above.
    const float gap = std::abs(_list->AnchoredPosition().y);
    _list->SetAnchor({{0, edge}, {1, edge}});
    _list->SetPivot({0.5f, 1 - edge});
    _list->SetAnchoredPosition({0, below ? -gap : gap});
    _list->LayOutNow();
}

void Dropdown::ShowCaption() {
    _caption->SetText(_options.empty() ? std::string_view() : _options[Held(_value)]);
}

}  // namespace Engine
