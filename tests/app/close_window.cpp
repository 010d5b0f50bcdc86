/*
 * Asks the focused X window to close through a WM_DELETE_WINDOW message, sent over a short-lived
 * connection.
 */
#include "app/close_window.h"

#include <X11/Xlib.h>

namespace Pevrane {

void CloseFocusedWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("there is no display");
    XEvent event{};
    int revert = 0;
    XGetInputFocus(display, &event.xclient.window, &revert);
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty mask the event goes to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing also flushes the queued event.
    XCloseDisplay(display);
}

}  // namespace Pevrane
