#pragma once

namespace Pevrane {

/// Asks the window that has the keyboard to close, as a window manager does when its cross is clicked.
void CloseFocusedWindow();

}  // namespace Pevrane
