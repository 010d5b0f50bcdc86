#pragma once

#include <memory>

#include "engine/assets/record.h"
#include "engine/base/event.h"
#include "engine/platform/input.h"

namespace Engine {

class Runtime;

struct WidgetStyle {
    static void Describe(Description<WidgetStyle>& type);

    Color text;
    Color background = Color::Hex(0x2F4A7A);
};

/// Named looks for the widgets of the immediate-mode interface. A style that it lacks is the built-in look.
class WidgetSkin final : public Record {
public:
    static void Describe(Description<WidgetSkin>& type);

    std::map<std::string, WidgetStyle, std::less<>> styles;
};

/// The immediate-mode interface for tools: `runtime.Get<ImmediateUi>()`, or injected. It is laid out anew in every
/// frame, with or without a window, and drawn over everything else. The game gets no press that lands on a panel and
/// no key while a text field is being edited. It costs nothing while no panel is shown.
class ImmediateUi : public Referable {
public:
    using Body = std::function<void()>;

    /// In units, from the top left of the screen. A size of 0 reaches to the screen's edge.
    struct Area {
        Vector2 corner;
        Vector2 size;
    };

    /// Something that was shown, so that a script can read it and press it.
    struct Widget {
        std::string text;
        Vector2 centre;  ///< pixels from the bottom left
        bool enabled = true;
    };

    explicit ImmediateUi(Runtime& runtime);
    ~ImmediateUi() override;

    /// Raised once a frame. Its handlers show their panels; everything below is for them alone.
    Event<> pass;
    /// Raised for every key, also for those that are kept from the game. While a panel is shown, a key is raised in
    /// the pass in which its widgets take it, after the keys and the text before it and before the pass.
    Event<Key> keyDown;

    /// Pixels per unit, for the panels and notes that follow in this pass. A line of text is 13 units high.
    void SetScale(float scale);
    /// For the widgets that follow in this pass.
    void SetSkin(Ref<WidgetSkin> skin);

    /// Holds widgets, one below the other, and scrolls when they do not fit. Its name is not shown.
    void Panel(std::string_view name, Area area, const Body& body);
    /// A text on its own, over the panels.
    void Note(std::string_view text, Area area, std::string_view style = {});
    /// Keeps all input from the game until the next pass.
    void CaptureInput();

    /// Side by side, going on in the next line when the panel is too narrow.
    void Row(const Body& body);
    /// One below the other, on the style's background.
    void Group(std::string_view style, const Body& body);
    /// Scrolls on its own and follows its end. It takes the panel's height but for that many lines.
    void Scroller(int linesBelow, const Body& body);

    /// A width of 0 fits the text.
    void Label(std::string_view text, float width = 0);
    /// Wrapped at the panel's edge.
    void Paragraph(std::string_view text, Color color);
    /// True in the pass in which it was clicked.
    bool Button(std::string_view caption, bool enabled = true, std::string_view style = {});
    /// True when the user changed the text. While it is being edited it keeps what was typed.
    bool TextField(std::string& text, float width = 70);
    /// A text field of full width that keeps the keyboard. Gives Return, Tab, Up or Down when that was pressed.
    Key CommandLine(std::string& line);

    /// The labels, buttons, fields and notes of the last pass, in order.
    std::span<const Widget> Shown() const { return _shown; }

private:
    struct State;

    void RunPass();
    void RaiseKeyDown(Key key);
    void PrepareInput();
    void BeginFrame();
    Rect PlaceWindow(Area area);
    void Stack(const Body& body);
    void Place(float width);
    void Remember(std::string_view text, bool enabled = true);
    const WidgetStyle& StyleOf(std::string_view name) const;

    Runtime& _runtime;
    std::unique_ptr<State> _state;
    std::vector<Widget> _shown;
};

}  // namespace Engine
