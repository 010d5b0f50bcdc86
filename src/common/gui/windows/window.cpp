/*
 * Opens and closes windows through the visibility of their CanvasGroup and passes the frame update
 * down the tree of windows. A nested window listens to the one around it, so a closed window
 * silences all below it. Opened and Closed are raised after the visibility has changed, and
 * SingleWindowGroup uses Opened to close the siblings.
 */
#include "common/gui/windows/window.h"

#include "common/utilities/canvas_extensions.h"

namespace Pevrane::Common {

void Window::Describe(Description<Window>& type) {
    type.Method("Open", &Window::Open);
    type.Method("Close", &Window::Close);
    type.Inject(&Window::_updateManager).Optional();
    type.Inject(&Window::Init);
    type.Check([](const Window& window) { window.Object().Get<CanvasGroup>(); });
}

void Window::Init() {
    // A second subscription would update this window twice in a frame.
    if (std::exchange(_initialized, true)) return;
    // The search starts at the parent, since from its own object it would find this window itself.
    const SceneObject* parent = Object().Parent();
    if (Window* around = parent ? parent->FindInParents<Window>() : nullptr) {
        around->Subscribe(*this);
    } else if (_updateManager) {
        _updateManager->Subscribe(*this);
    }
}

void Window::Open() {
    SetActive(true);
    _openedEvent.Invoke(*this);
}

void Window::Close() {
    if (!IsActive()) return;
    SetActive(false);
    _closedEvent.Invoke(*this);
}

bool Window::IsActive() const {
    return CanvasExtensions::IsVisible(Group());
}

void Window::UpdateCallback() {
    if (IsActive()) _updateListeners.CallOldestFirst();
}

CanvasGroup& Window::Group() const {
    if (!_canvasGroup) _canvasGroup = &Object().Get<CanvasGroup>();
    return *_canvasGroup;
}

void Window::SetActive(bool isActive) {
    CanvasGroupExtensions::SetActive(Group(), isActive);
    if (Canvas* canvas = Object().Find<Canvas>()) canvas->SetTakesPointer(isActive);
}

void SingleWindowGroup::OnCreate() {
    for (Window* window : Object().FindAllInChildren<Window>()) {
        // Only direct children exclude one another; windows nested inside them are left alone.
        if (window->Object().Parent() != &Object()) continue;
        _windows.emplace_back(window);
        window->Opened().Add(this, &SingleWindowGroup::OnWindowOpened);
    }
}

void SingleWindowGroup::OnWindowOpened(Window& opened) {
    for (const Ref<Window>& window : _windows) {
        if (window && window.Get() != &opened) window->Close();
    }
}

}  // namespace Pevrane::Common
