/*
 * Keeps a string and a caret, and lets the keyboard change them between a press on the field and
 * the end of editing. Input events go through Edit to Replace or MoveCaret, and Show then brings
 * the label and the placeholder up to date. The caret and lengths count decoded characters, not
 * bytes, so each edit decodes the text and encodes it again. The caret must stay between 0 and
 * Length.
 */
#include "engine/canvas/input_field.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/utf8.h"
#include "engine/scene/runtime.h"

namespace Engine {

void InputField::Describe(Description<InputField>& type) {
    type.Base<Widget>();
    type.Field("text", &InputField::_text);
    type.Field("maxLength", &InputField::_maxLength).AtLeast(0);
    type.Field("label", &InputField::_label).Required();
    type.Field("placeholder", &InputField::_placeholder);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onEditEnded", &InputField::onEditEnded);
}

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    SetTextQuietly(text);
    // A copy, since a handler may set the text again.
    onValueChanged.Raise(std::string(_text));
}

void InputField::SetTextQuietly(std::string_view text) {
    _text = text;
    // A shorter text may end before the caret.
    _caret = std::min(_caret, Length());
    Show();
}

int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(_text).size());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    if (!Responds()) return;
    TakeFocus();
    // Set before the caret moves, because Show gives the label a caret only while editing.
    _editing = true;
    MoveCaret(CharacterAt(event.position));
}

void InputField::OnFocusLost() {
    // Several ways lead here: lost focus, Return, and a field that no longer responds. Clearing
    // the flag first makes onEditEnded rise once per edit, and its handler already sees IsEditing
    // as false.
    if (!std::exchange(_editing, false)) return;
    Show();
    onEditEnded.Raise(std::string(_text));
}

void InputField::OnDisable() {
    Widget::OnDisable();
    // Ends the edit without onEditEnded; a later OnFocusLost finds the flag cleared and stays
    // silent too.
    _editing = false;
}

void InputField::OnFrame() {
    if (_editing && !Responds()) OnFocusLost();
    for (const InputEvent& event : GetRuntime().Input().Events()) {
        // Tested for each event, since a Return ends the edit and what follows it in the same
        // frame must not be typed.
        if (_editing) Edit(event);
    }
}

void InputField::Edit(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) Replace(_caret, _caret, DecodeUtf8(event.text));
    if (event.kind != InputEvent::Kind::KeyDown && event.kind != InputEvent::Kind::KeyRepeat) return;
    switch (event.key) {
        // At the start of the text the range is empty, so nothing changes and no event is raised.
        // Delete at the end works alike.
        case Key::Backspace: return Replace(std::max(_caret - 1, 0), _caret, {});
        case Key::Delete: return Replace(_caret, std::min(_caret + 1, Length()), {});
        case Key::Left: return MoveCaret(_caret - 1);
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Length());
        case Key::Return: return OnFocusLost();
        default: return;
    }
}

void InputField::Replace(int from, int to, std::u32string_view with) {
    // Characters about to be replaced count as room: with a limit of 10 and a length of 9, typing
    // three keeps one, or two if one is replaced. A text already over the limit takes none.
    if (_maxLength > 0) with = with.substr(0, std::max(_maxLength - Length() + to - from, 0));
    const std::u32string edited = DecodeUtf8(_text).replace(from, to - from, with);
    // Moved before SetText, which shows the caret and raises the event.
    _caret = from + static_cast<int>(with.size());
    SetText(EncodeUtf8(edited));
}

void InputField::MoveCaret(int to) {
    _caret = std::clamp(to, 0, Length());
    Show();
}

int InputField::CharacterAt(Vector2 pixel) const {
    const float x = ScreenToLocal(_label->Object(), pixel).value_or(Vector2()).x;
    for (const PlacedGlyph& glyph : _label->Layout().Glyphs()) {
        // The left half of a character puts the caret before it, the right half before the next.
        // With cells 0 to 20 and 20 to 40, an x of 12 gives the second.
        if (x < _label->Layout().CellOf(glyph).Centre().x) return glyph.character;
    }
    return Length();
}

void InputField::Show() {
    _label->SetText(_text);
    _label->SetCaret(_editing ? std::optional(_caret) : std::nullopt);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
}

}  // namespace Engine
