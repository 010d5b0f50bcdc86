/*
 * Draws the debug console with the immediate UI and turns keys into calls on it. While enabled it
 * listens to two events of the UI: `keyDown` opens and closes it, and each `pass` draws the log,
 * the typed line and a hint if it is open. The command line reports the key that was pressed in
 * it, and Show acts on that key once the panel is done.
 */
#include "engine/console/console_view.h"

#include <fmt/format.h>

#include "engine/console/debug_console.h"
#include "engine/console/immediate_ui.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float unitsAcross = 440;  ///< on the screen's shorter side
constexpr float coveredShare = 0.6f;
constexpr int linesBelowLog = 5;
constexpr Color hintColor = Color::Hex(0x8FD3FF);

Color ColorOf(Severity severity) {
    if (severity == Severity::Info) return Color::Hex(0xE9F3FB);
    return Color::Hex(severity == Severity::Warning ? 0xFFC62E : 0xFF7A85);
}

}  // namespace

void ConsoleView::Describe(Description<ConsoleView>& type) {
    type.ExecutionOrder(engineOrder);
    type.Inject(&ConsoleView::_console);
    type.Inject(&ConsoleView::_ui);
}

void ConsoleView::OnEnable() {
    _ui->keyDown.Add(this, &ConsoleView::OnKeyDown);
    _ui->pass.Add(this, &ConsoleView::Show);
}

void ConsoleView::OnDisable() {
    _ui->keyDown.Remove(this);
    _ui->pass.Remove(this);
    // It comes back closed when it is enabled again, but the line that was being typed is kept.
    _open = false;
}

void ConsoleView::OnKeyDown(Key key) {
    if (key == Key::Backquote) _open = !_open;
    if (key == Key::Escape) _open = false;
}

void ConsoleView::Show() {
    if (!_open) return;
    const Vector2 screen = GetRuntime().Screen().Size();
    // A shorter side of 1080 gives a scale of about 2.45. Below 440 the scale stays at 1, so text
    // does not shrink further on small screens.
    const float scale = std::max(std::min(screen.x, screen.y) / unitsAcross, 1.0f);
    Key pressed = Key::None;
    _ui->CaptureInput();
    _ui->SetScale(scale);
    _ui->Panel("Console", {.size = {0, screen.y * coveredShare / scale}}, [&] {
        ShowLog();
        pressed = _ui->CommandLine(_line);
        ShowHint();
    });

    // Run adds lines to the log that ShowLog walks through, so keys are handled only after the
    // panel.
    if (pressed == Key::Tab) _line = _console->Complete(_line);
    if (pressed == Key::Up || pressed == Key::Down) Recall(pressed == Key::Up ? 1 : -1);
    if (pressed == Key::Return) {
        _linesBack = 0;
        // The line is emptied as it is handed over, and the place in the history has been reset,
        // so the next up key starts at the newest entry.
        _console->Run(std::exchange(_line, {}));
    }
}

void ConsoleView::ShowLog() {
    _ui->Scroller(linesBelowLog, [this] {
        for (const DebugConsole::Line& line : _console->Lines()) _ui->Paragraph(line.text, ColorOf(line.severity));
    });
}

void ConsoleView::ShowHint() {
    if (const ConsoleCommand* command = _console->CommandOf(_line)) _ui->Paragraph(command->Usage(), hintColor);
    const std::vector<std::string> completions = _console->Completions(_line);
    if (!completions.empty()) _ui->Paragraph(fmt::to_string(fmt::join(completions, "  ")), hintColor.WithAlpha(0.7f));
}

// Counts back from the newest entry: with three in the history, the first step up gives the third
// and the next one the second. Going down from the newest gives an empty line. A step that the
// clamp cancels leaves the line alone, so the down key does not erase what is being typed.
void ConsoleView::Recall(int step) {
    const std::vector<std::string>& history = _console->History();
    const int linesBack = std::clamp(_linesBack + step, 0, static_cast<int>(history.size()));
    if (std::exchange(_linesBack, linesBack) != linesBack) _line = linesBack == 0 ? "" : *(history.end() - linesBack);
}

}  // namespace Engine
