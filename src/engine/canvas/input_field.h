#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/widget.h"
#include "engine/scene/wired_event.h"

namespace Engine {

struct InputEvent;

/// One line of text that the player types, from a press on it until Return or a press elsewhere.
class InputField : public Widget {
public:
    static void Describe(Description<InputField>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// For showing a value that is already in force, which nobody need hear of: raises nothing.
    void SetTextQuietly(std::string_view text);
    bool IsEditing() const { return _editing; }

    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnFocusLost() override;

    /// Raised for every change, whether the player or the code makes it.
    WiredEvent<const std::string&> onValueChanged;
    WiredEvent<const std::string&> onEditEnded;

private:
    void Edit(const InputEvent& event);
    void Replace(int from, int to, std::u32string_view with);
    void MoveCaret(int to);
    int Length() const;
    int CharacterAt(Vector2 pixel) const;
    void Show();

    std::string _text;
    int _maxLength = 0;  ///< in characters; 0 for any
    Ref<Label> _label;
    Ref<SceneObject> _placeholder;
    bool _editing = false;
    int _caret = 0;
};

}  // namespace Engine
