#pragma once

namespace Engine {

/// Stops in the debugger that this process runs under. Without one it does nothing, so a debug aid left in a scene
/// cannot end the game.
void BreakIntoDebugger();

}  // namespace Engine
