#pragma once

#include "common/localization/language.h"
#include "engine/animation/state_behaviour.h"
#include "engine/particles/particle_system.h"

namespace Pevrane {

namespace Common {
class LocalizationService;
}

class EnableRendererOnStartUp final : public Behaviour {
public:
    static void Describe(Description<EnableRendererOnStartUp>& type);

    void OnCreate() override;

    bool shouldEnable = false;
};

/// Has the Window on its object start active and closed, however it was left in its file.
class CloseWindowOnGameStart final : public Behaviour {
public:
    static void Describe(Description<CloseWindowOnGameStart>& type);

private:
    void Init();
};

/// Shows its target in one language only, or with `disable` in all others.
class EnableOnLanguage final : public Behaviour {
public:
    static void Describe(Description<EnableOnLanguage>& type);

    void OnStart() override;

    Common::Language language = Common::Language::en_US;
    bool disable = false;
    Ref<SceneObject> target;

private:
    void Apply();

    Common::LocalizationService* _localization = nullptr;
};

/// Calls the described methods of that name on and below the animator's object as its state is entered.
class BroadcastMessageOnEnter final : public StateBehaviour {
public:
    static void Describe(Description<BroadcastMessageOnEnter>& type);

    void OnStateEnter(Animator& animator) override;

    std::string methodName;
};

/// Lets animations switch particle systems by their place in a list. A place that holds none is ignored.
class EmitParticles final : public Behaviour {
public:
    static void Describe(Description<EmitParticles>& type);

    void Emit(int id);
    /// Lets the live particles finish.
    void StopEmit(int id);
    void HardStopEmit(int id);

    std::vector<Ref<ParticleSystem>> particles;

private:
    ParticleSystem* At(int id) const;
};

}  // namespace Pevrane
