#pragma once

#include "engine/platform/input.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class DebugConsole;
class ImmediateUi;

/// Shows the debug console. The backquote key opens and closes it, and while it is open the game gets no input.
class ConsoleView final : public Behaviour {
public:
    static void Describe(Description<ConsoleView>& type);

    void OnEnable() override;
    void OnDisable() override;

    bool IsOpen() const { return _open; }

private:
    void OnKeyDown(Key key);
    void Show();
    void ShowLog();
    void ShowHint();
    void Recall(int step);

    DebugConsole* _console = nullptr;
    ImmediateUi* _ui = nullptr;
    std::string _line;
    int _linesBack = 0;  ///< how far into the history the up key has gone
    bool _open = false;
};

}  // namespace Engine
