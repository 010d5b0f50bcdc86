/*
 * Lays out tool panels with ImGui once per Layout phase and draws the result later, when the
 * Console overlay is drawn. RunPass feeds the waiting input, raises `pass` so that handlers call
 * the widget methods, then ends the frame and hands the new claim to the input filter. The first
 * panel or note of a pass begins the ImGui frame, so a pass without one makes none. Widgets share
 * the flow, scale and skin in State, and call Remember straight after their item, because it reads
 * ImGui's last item.
 */
#include "engine/console/immediate_ui.h"

#include <imgui.h>

#include "engine/base/on_leaving.h"
#include "engine/console/widget_input.h"
#include "engine/console/widget_painter.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

/// The font is made this many times its size in units, to stay sharp when it is scaled up.
constexpr float fontDetail = 2;
constexpr ImGuiWindowFlags fixedWindow =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;

ImVec4 Converted(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Starts from a fresh style because ScaleAllSizes multiplies what it finds; scaling the current
// style for every window would compound. At scale 2 the frame padding of 6 by 4 becomes 12 by 8.
ImGuiStyle LookAtScale(float scale) {
    ImGuiStyle look;
    look.WindowBorderSize = 0;
    look.FrameRounding = 3;
    look.FramePadding = {6, 4};
    look.ItemSpacing = {6, 4};
    look.Colors[ImGuiCol_WindowBg] = Converted(Color::Hex(0x101A2E, 0.94f));
    look.ScaleAllSizes(scale);
    return look;
}

float WidthOf(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

// The precision bounds a view that has no terminator, and passing the text as an argument keeps
// its percent signs literal.
void ShowText(std::string_view text) {
    ImGui::Text("%.*s", static_cast<int>(text.size()), text.empty() ? "" : text.data());
}

// At most 511 bytes are copied, so the zeroed last byte ends the string. `text` is written only
// when ImGui reports a change. All fields share one label, so TextField pushes an id around this
// call.
bool EditText(std::string& text, ImGuiInputTextFlags flags, ImGuiInputTextCallback callback = nullptr) {
    std::array<char, 512> buffer{};
    text.copy(buffer.data(), buffer.size() - 1);
    if (!ImGui::InputText("##text", buffer.data(), buffer.size(), flags, callback, &text)) return false;
    text = buffer.data();
    return true;
}

/// A field that is being edited ignores the text it is given, unless it is put there this way.
int ReplaceText(ImGuiInputTextCallbackData* field) {
    field->DeleteChars(0, field->BufTextLen);
    field->InsertChars(0, static_cast<const std::string*>(field->UserData)->c_str());
    return 0;
}

}  // namespace

void WidgetStyle::Describe(Description<WidgetStyle>& type) {
    type.Field("text", &WidgetStyle::text);
    type.Field("background", &WidgetStyle::background);
}

void WidgetSkin::Describe(Description<WidgetSkin>& type) {
    type.Field("styles", &WidgetSkin::styles);
}

struct ImmediateUi::State : Referable {
    // RowStart is a row whose first widget is still to come; Row has one that the next can stand
    // beside.
    enum class Flow { Down, RowStart, Row };

    ~State() override {
        if (context) ImGui::DestroyContext(context);
    }

    void MakeContextCurrent() {
        if (context) return ImGui::SetCurrentContext(context);
        ImGui::SetCurrentContext(context = ImGui::CreateContext());
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from saving window settings to disk.
        io.IniFilename = nullptr;
        // Lets one draw list hold more vertices than 16-bit indices reach; WidgetPainter adds the
        // offsets back.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        WidgetInput::MapKeys(io);
        ImFontConfig font;
        // Gives 26 pixels. Windows scale the font by scale / fontDetail, so at scale 1 it is
        // halved to 13.
        font.SizePixels = 13 * fontDetail;
        font.OversampleH = 1;
        io.Fonts->AddFontDefault(&font);
        io.Fonts->Build();
    }

    void Draw(Gl::Device& device) {
        // Without a frame in this pass, ImGui's draw data would be that of an earlier one.
        if (!laidOut) return;
        MakeContextCurrent();
        if (!painter) painter.emplace(*ImGui::GetIO().Fonts);
        painter->Draw(device, *ImGui::GetDrawData());
    }

    ImGuiContext* context = nullptr;
    std::optional<WidgetPainter> painter;
    WidgetInput input;
    WidgetInput::Claim claim;  ///< of the pass under way
    bool laidOut = false;
    float scale = 1;
    Ref<WidgetSkin> skin;
    Flow flow = Flow::Down;
    std::optional<std::string> commandLine;  ///< as the field has it, while that has the keyboard
};

ImmediateUi::ImmediateUi(Runtime& runtime) : _runtime(runtime), _state(std::make_unique<State>()) {
    runtime.On(Phase::Layout).Add(this, &ImmediateUi::RunPass);
    runtime.Get<RenderWorld>().On(Overlay::Console).Add(_state.get(), &State::Draw);
    runtime.Input().SetFilter([this](const InputEvent& event) {
        // While a panel is shown, keys are heard as its widgets take them, so that none overtakes another.
        if (event.kind == InputEvent::Kind::KeyDown && !_state->input.Queues()) RaiseKeyDown(event.key);
        return _state->input.Intercept(event, _runtime.Input());
    });
}

// The filter captures `this`, so it must not outlast the object.
ImmediateUi::~ImmediateUi() {
    _runtime.Input().SetFilter({});
}

void ImmediateUi::RaiseKeyDown(Key key) {
    _runtime.Log().Guard({}, [&] { keyDown.Raise(key); });
}

// While Feed and the handlers run, `input.claim` is still that of the last pass; the handlers fill
// a fresh one, which replaces it at the end.
void ImmediateUi::RunPass() {
    _shown.clear();
    // The keys are heard before the pass, so that one which closes a panel keeps what follows it from the widgets.
    const bool fed = _state->input.Queues();
    if (fed) {
        PrepareInput();
        _state->input.Feed(ImGui::GetIO(), [this](Key key) { RaiseKeyDown(key); });
    }
    _state->claim = {};
    _state->laidOut = false;
    _state->scale = 1;
    _state->skin = nullptr;
    _runtime.Log().Guard({}, [this] { pass.Raise(); });
    if (_state->laidOut) {
        ImGui::Render();
        _state->claim.keys = ImGui::GetIO().WantTextInput;
    } else if (fed) {
        // No frame used up the characters that Feed added, so they are dropped before a later
        // panel could receive them.
        ImGui::GetIO().ClearInputCharacters();
    }
    // Once the command line is gone its remembered text is void, so the next one shown is given
    // its text afresh. This reads the claim before it is moved away.
    if (!_state->claim.commandLine) _state->commandLine.reset();
    _state->input.claim = std::move(_state->claim);
}

// Runs before Feed, which needs the display's height to flip the pointer's position, and again in
// BeginFrame, since a pass that was not fed has not been prepared.
void ImmediateUi::PrepareInput() {
    _state->MakeContextCurrent();
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 screen = _runtime.Screen().Size();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui needs a time step above zero, so a delta of 0 becomes 0.001.
    io.DeltaTime = std::max(_runtime.Time().UnscaledDelta(), 0.001f);
}

void ImmediateUi::BeginFrame() {
    PrepareInput();
    ImGui::NewFrame();
}

void ImmediateUi::SetScale(float scale) {
    // Any smaller, and the library's sizes round down to nothing.
    _state->scale = std::max(scale, 0.25f);
}

void ImmediateUi::SetSkin(Ref<WidgetSkin> skin) {
    _state->skin = skin;
}

void ImmediateUi::CaptureInput() {
    _state->claim.everything = true;
}

// Gives the covered pixels from the bottom left, while ImGui counts from the top. On an 800 by 600
// screen at scale 2, corner (10, 20) and size (0, 100) start at (20, 40) and measure 780 by 200,
// which gives (20, 360) to (800, 560).
Rect ImmediateUi::PlaceWindow(Area area) {
    if (!std::exchange(_state->laidOut, true)) BeginFrame();
    const Vector2 screen = _runtime.Screen().Size();
    const Vector2 corner = area.corner * _state->scale;
    const Vector2 size = glm::mix(area.size * _state->scale, screen - corner, glm::equal(area.size, Vector2()));
    ImGui::GetStyle() = LookAtScale(_state->scale);
    ImGui::SetNextWindowPos({corner.x, corner.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    return {{corner.x, screen.y - corner.y - size.y}, {corner.x + size.x, screen.y - corner.y}};
}

void ImmediateUi::Panel(std::string_view name, Area area, const Body& body) {
    _state->claim.panels.push_back(PlaceWindow(area));
    ImGui::Begin(fmt::format("##{}", name).c_str(), nullptr, fixedWindow);
    const OnLeaving end{&ImGui::End};
    ImGui::SetWindowFontScale(_state->scale / fontDetail);
    Stack(body);
}

// Adds nothing to the claim, so a note neither takes the pointer nor makes events queue.
void ImmediateUi::Note(std::string_view text, Area area, std::string_view style) {
    const Rect covered = PlaceWindow(area);
    // Must follow PlaceWindow, which replaces the whole style. Tooltip windows take their
    // background from this colour.
    ImGui::GetStyle().Colors[ImGuiCol_PopupBg] = Converted(StyleOf(style).background);
    ImGui::Begin(
        fmt::format("##note {} {}", covered.min.x, covered.min.y).c_str(), nullptr,
        fixedWindow | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_Tooltip);
    ImGui::SetWindowFontScale(_state->scale / fontDetail);
    Stack([&] { Paragraph(text, StyleOf(style).text); });
    ImGui::End();
}

// Whatever the body does to the flow, the surrounding one is restored, so a group inside a row
// stacks its own widgets downwards.
void ImmediateUi::Stack(const Body& body) {
    const OnLeaving end{[this, outer = std::exchange(_state->flow, State::Flow::Down)] { _state->flow = outer; }};
    body();
}

// A row inside a row just adds its widgets to the outer one.
void ImmediateUi::Row(const Body& body) {
    if (_state->flow != State::Flow::Down) return body();
    Stack([&] {
        _state->flow = State::Flow::RowStart;
        body();
    });
}

void ImmediateUi::Group(std::string_view style, const Body& body) {
    const float margin = ImGui::GetStyle().ItemSpacing.y;
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // Measured before the indent, so that the background spans the full width.
    const float right = corner.x + ImGui::GetContentRegionAvail().x;
    // The background's height is known last, but it has to be drawn first.
    ImDrawList* canvas = ImGui::GetWindowDrawList();
    ImDrawListSplitter layers;
    layers.Split(canvas, 2);
    // The widgets go to channel 1 and the background later to channel 0, which Merge puts beneath
    // them.
    layers.SetCurrentChannel(canvas, 1);
    ImGui::Spacing();
    ImGui::Indent(margin);
    const OnLeaving end{[&] {
        ImGui::Unindent(margin);
        layers.SetCurrentChannel(canvas, 0);
        canvas->AddRectFilled(corner, {right, ImGui::GetCursorScreenPos().y},
                              ImGui::GetColorU32(Converted(StyleOf(style).background)), margin);
        layers.Merge(canvas);
        ImGui::Spacing();
    }};
    Stack(body);
}

void ImmediateUi::Scroller(int linesBelow, const Body& body) {
    // A negative height leaves that much free at the bottom; 0 takes all that remains.
    ImGui::BeginChild("scroller", {0, -static_cast<float>(linesBelow) * ImGui::GetTextLineHeightWithSpacing()});
    const OnLeaving end{&ImGui::EndChild};
    Stack(body);
    // Follows new lines only when the view is already at its end, so a user who has scrolled up
    // stays there.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void ImmediateUi::Label(std::string_view text, float width) {
    const float least = width * _state->scale;
    Place(std::max(WidthOf(text), least));
    ImGui::AlignTextToFramePadding();
    ShowText(text);
    // Comes before the filler, which would otherwise be the last item and shift the remembered
    // centre. With a least width of 200 and a text of 150, the filler is 50 wide.
    Remember(text);
    if (WidthOf(text) < least) {
        ImGui::SameLine(0, 0);
        ImGui::Dummy({least - WidthOf(text), 0});
    }
}

// Does not call Place, so it begins a line of its own even inside a Row.
void ImmediateUi::Paragraph(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, Converted(color));
    ImGui::PushTextWrapPos();
    ShowText(text);
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    Remember(text);
}

bool ImmediateUi::Button(std::string_view caption, bool enabled, std::string_view style) {
    Place(WidthOf(caption) + 2 * ImGui::GetStyle().FramePadding.x);
    // The count of widgets shown so far tells equal captions apart, and stays the same between
    // passes while as many widgets come before it.
    ImGui::PushID(static_cast<int>(_shown.size()));
    ImGui::PushStyleColor(ImGuiCol_Button, Converted(StyleOf(style).background));
    ImGui::PushStyleColor(ImGuiCol_Text, Converted(StyleOf(style).text));
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(std::string(caption).c_str());
    ImGui::EndDisabled();
    ImGui::PopStyleColor(2);
    ImGui::PopID();
    Remember(caption, enabled);
    return clicked;
}

bool ImmediateUi::TextField(std::string& text, float width) {
    Place(width * _state->scale);
    ImGui::PushID(static_cast<int>(_shown.size()));
    ImGui::SetNextItemWidth(width * _state->scale);
    const bool changed = EditText(text, ImGuiInputTextFlags_AutoSelectAll);
    ImGui::PopID();
    Remember(text);
    return changed;
}

Key ImmediateUi::CommandLine(std::string& line) {
    _state->claim.commandLine = true;
    // Asks for the keyboard only while no other item is active and the mouse is up. Until the
    // field has it, Feed holds the waiting events back.
    _state->claim.awaitsFocus = !ImGui::IsAnyItemActive() && !ImGui::IsMouseDown(0);
    if (_state->claim.awaitsFocus) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    // A line that differs from what the field last held was changed by the caller, so the callback
    // puts it in. It runs only while the field is active; until then the memory stays empty and
    // the next pass tries again.
    EditText(line, _state->commandLine == line ? 0 : ImGuiInputTextFlags_CallbackAlways, ReplaceText);
    _state->commandLine = ImGui::IsItemActive() ? std::optional(line) : std::nullopt;
    Remember(line);
    const Key key = _state->input.Pressed();
    return key == Key::Return || key == Key::Tab || key == Key::Up || key == Key::Down ? key : Key::None;
}

// ImGui starts a new line unless SameLine is called. With the edge at 300, the last item ending at
// 200 and a spacing of 6, a width of 90 stays (296) and one of 100 wraps (306).
void ImmediateUi::Place(float width) {
    if (_state->flow == State::Flow::Down) return;
    if (std::exchange(_state->flow, State::Flow::Row) == State::Flow::RowStart) return;
    const float edge = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width <= edge) ImGui::SameLine();
}

// Turns ImGui's distance from the top into one from the bottom: on a screen 600 high, an item from
// 10 to 30 has its centre at 580.
void ImmediateUi::Remember(std::string_view text, bool enabled) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    _shown.push_back(
        {std::string(text), {(min.x + max.x) / 2, ImGui::GetIO().DisplaySize.y - (min.y + max.y) / 2}, enabled});
}

// The built-in style is static, so the reference stays valid without a skin or for a name that the
// skin lacks.
const WidgetStyle& ImmediateUi::StyleOf(std::string_view name) const {
    static constexpr WidgetStyle builtIn;
    if (!_state->skin) return builtIn;
    const auto found = _state->skin->styles.find(name);
    return found == _state->skin->styles.end() ? builtIn : found->second;
}

}  // namespace Engine
