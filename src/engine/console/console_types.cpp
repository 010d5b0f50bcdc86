/*
 * Enters the console's view and the widget skin in the registry as types, and the console and its
 * immediate UI as modules.
 */
#include "engine/console/console_types.h"

#include "engine/console/console_view.h"
#include "engine/console/debug_console.h"
#include "engine/console/immediate_ui.h"
#include "engine/scene/runtime.h"

namespace Engine {

void RegisterConsoleTypes(TypeRegistry& types) {
    types.Add<ConsoleView, WidgetSkin>();
    types.AddModule<DebugConsole>();
    types.AddModule<ImmediateUi>();
}

}  // namespace Engine
