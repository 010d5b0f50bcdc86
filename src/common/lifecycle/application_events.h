#pragma once

#include "common/events/better_event.h"
#include "engine/inject/container.h"
#include "engine/scene/behaviour.h"

namespace Pevrane::Common {

class IApplicationEventService {
public:
    virtual ~IApplicationEventService() = default;
    virtual BetterEvent<>& ApplicationQuit() = 0;
    /// True when the application goes to the background, false when it returns.
    virtual BetterEvent<bool>& ApplicationPause() = 0;
};

/// Passes quitting and pausing on to services that are not part of a scene.
class ApplicationEventManager final : public Behaviour, public IApplicationEventService {
public:
    BetterEvent<>& ApplicationQuit() override { return _quit; }
    BetterEvent<bool>& ApplicationPause() override { return _pause; }

    void OnApplicationQuit() override { _quit.Invoke(); }
    void OnApplicationPause(bool paused) override { _pause.Invoke(paused); }

private:
    BetterEvent<> _quit;
    BetterEvent<bool> _pause;
};

class AppEventsInstaller final : public Component, public Installer {
public:
    static void Describe(Description<AppEventsInstaller>& type) {
        type.Field("appEventManager", &AppEventsInstaller::appEventManager).Required();
    }

    void InstallBindings(Container& container) override {
        container.BindInstance<IApplicationEventService>(*appEventManager);
    }

    Ref<ApplicationEventManager> appEventManager;
};

}  // namespace Pevrane::Common
