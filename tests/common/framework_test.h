/*
 * Gives the Common tests a scene in which the framework's services are already bound, so that a
 * test can take a service from the container and use it. The constructor registers the engine's
 * and the framework's types, because a scene text can name a component only once its type is
 * known. LoadServices then loads the scene, and Service resolves from the container in force, so a
 * test has to load before it resolves.
 */
#pragma once

#include "common/common_types.h"
#include "common/gui/lists/scrolled_list_item_factory.h"
#include "common/lifecycle/component_cache.h"
#include "common/storage/storage_installer.h"
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/canvas/canvas_test.h"

namespace Pevrane::Common {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Binds what the game's own installers would.
class PlainInstallers final : public Component, public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Install<StorageInstaller>();
        container.Install<ComponentCacheInstaller>();
        container.Install<ScrolledListInstaller>();
    }
};

template <class Base>
class FrameworkFixture : public CanvasFixture<Base> {
protected:
    FrameworkFixture() {
        RegisterAnimationTypes(this->types);
        RegisterAudioTypes(this->types);
        RegisterCommonTypes(this->types);
        this->types.template Add<PlainInstallers>();
    }

    /// Loads a scene whose container has the framework's services and those of the listed installer records.
    void LoadServices(std::string_view installers = "config/localization") {
        // The format call turns each doubled brace into a single one and fills the one plain pair,
        // so the default argument gives installers: [config/localization].
        this->Load(fmt::format(R"(
objects:
  - name: Services
    components:
      SceneContainer: {{installers: [{}]}}
      ApplicationEventManager:
      AppEventsInstaller: {{appEventManager: .}}
      UpdateManager:
      LateUpdateManager:
      UpdateManagerInstaller: {{updateManager: ., lateUpdateManager: .}}
      PlainInstallers:
      Timer:
      AsyncHelper:
      ResourcesManager:
)",
                               installers));
    }

    // The id tells apart several bindings of one type; left out, an empty id is passed on.
    template <class T>
    T& Service(std::string id = {}) {
        return this->GetRuntime().Scenes().ContainerInForce().template Resolve<T>(std::move(id));
    }

    // Runs frames after the tap, so that a test can check the effect as soon as this returns.
    void PressBackKey() {
        this->GetPlatform().TapKey(Key::Escape);
        this->RunFrames();
    }
};

using FrameworkTest = FrameworkFixture<SceneTest>;

}  // namespace Pevrane::Common
