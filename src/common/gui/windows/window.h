#pragma once

#include "common/events/better_event.h"
#include "common/lifecycle/update_manager.h"

namespace Engine {
class CanvasGroup;
}

namespace Pevrane::Common {

/// A screen or a panel. It is open exactly while the CanvasGroup on its object is visible.
class Window final : public Behaviour, public IUpdateable {
public:
    static void Describe(Description<Window>& type);

    /// Joins the updates of the window around it, or else those of the UpdateManager.
    void Init();

    /// Raises `Opened` even when it was open.
    void Open();
    /// Does nothing when it is not open.
    void Close();
    bool IsActive() const;

    BetterEvent<Window&>& Opened() { return _openedEvent; }
    BetterEvent<Window&>& Closed() { return _closedEvent; }

    /// Listeners are called in each frame in which this window and all around it are open.
    void Subscribe(IUpdateable& listener) { _updateListeners.Add(listener); }
    void Unsubscribe(IUpdateable& listener) { _updateListeners.Remove(listener); }
    void UpdateCallback() override;

private:
    CanvasGroup& Group() const;
    void SetActive(bool isActive);

    mutable Ref<CanvasGroup> _canvasGroup;
    UpdateManager* _updateManager = nullptr;
    UpdateListeners _updateListeners;
    BetterEvent<Window&> _openedEvent;
    BetterEvent<Window&> _closedEvent;
    bool _initialized = false;
};

/// Keeps at most one of the windows open that are its active children when it is created.
class SingleWindowGroup final : public Behaviour {
public:
    void OnCreate() override;

private:
    void OnWindowOpened(Window& opened);

    std::vector<Ref<Window>> _windows;
};

}  // namespace Pevrane::Common
