#pragma once

#include "engine/inject/container.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// A Referable that wants a call in every frame.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void UpdateCallback() = 0;
};

/// Listeners that may come, go and be destroyed during a round. One that comes is first called in the next round.
class UpdateListeners {
public:
    void Add(IUpdateable& listener) { _listeners.emplace_back(&listener); }
    /// Removes its first subscription.
    void Remove(IUpdateable& listener);

    void CallNewestFirst();
    void CallOldestFirst();

private:
    /// Closes the gaps that departed listeners left, and gives the number that remain.
    std::size_t Compact();
    void Call(std::size_t index) const;

    std::vector<Ref<IUpdateable>> _listeners;
};

/// Calls its listeners once a frame, the most recent subscriber first.
class UpdateFanOut : public Behaviour {
public:
    void Subscribe(IUpdateable& listener) { _listeners.Add(listener); }
    void UnSubscribe(IUpdateable& listener) { _listeners.Remove(listener); }

protected:
    UpdateListeners _listeners;
};

class UpdateManager final : public UpdateFanOut {
public:
    void OnFrame() override { _listeners.CallNewestFirst(); }
};

class LateUpdateManager final : public UpdateFanOut {
public:
    void OnLateFrame() override { _listeners.CallNewestFirst(); }
};

class UpdateManagerInstaller final : public Component, public Installer {
public:
    static void Describe(Description<UpdateManagerInstaller>& type);

    void InstallBindings(Container& container) override;

    Ref<UpdateManager> updateManager;
    Ref<LateUpdateManager> lateUpdateManager;
};

}  // namespace Pevrane::Common
