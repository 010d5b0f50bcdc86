#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

namespace Engine {

/// Chooses one of several texts from a list that opens under it, or over it where the screen ends.
class Dropdown : public ClickableWidget {
public:
    static void Describe(Description<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Held to the options that there are.
    void SetValue(int value);
    bool IsOpen() const { return _list->Object().IsActive(); }

    void OnEnable() override;
    void OnFocusLost() override { Close(); }

    /// Raised for every change, whether the player or the code makes it.
    WiredEvent<int> onValueChanged;

private:
    void Activate() override;
    int Held(int value) const;
    void Open();
    void Close();
    void AddItem();
    void HangList(bool below);
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<RectTransform> _list;
    Ref<Button> _item;  ///< inactive, in the list; copied for each option
    std::vector<Ref<SceneObject>> _items;
};

}  // namespace Engine
