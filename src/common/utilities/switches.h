#pragma once

#include "engine/assets/record.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

enum class RunningPlatform { Linux, Android };
void Describe(EnumDescription<RunningPlatform>& type);

/// Sets its object's active state to `enable` on the listed platforms, and to the opposite on all others.
class PlatformEnable final : public Behaviour {
public:
    static void Describe(Description<PlatformEnable>& type);

    void OnCreate() override;

    std::vector<RunningPlatform> platforms;
    bool enable = false;
};

/// A flag, which is nothing but the record itself.
class ScriptableFlag final : public Record {};

/// The flags in force.
class ActiveFlags final : public Record {
public:
    static void Describe(Description<ActiveFlags>& type);

    std::vector<Ref<ScriptableFlag>> list;
};

enum class FlagBehavior { ActiveIfFlags, InactiveIfFlags };
void Describe(EnumDescription<FlagBehavior>& type);

/// Switches its object by whether any of its flags is in force. Needs the ActiveFlags.
class FlagSwitcher final : public Behaviour {
public:
    static void Describe(Description<FlagSwitcher>& type);

    void Init(const ActiveFlags& activeFlags);

    FlagBehavior behavior = FlagBehavior::ActiveIfFlags;
    std::vector<Ref<ScriptableFlag>> flags;
};

}  // namespace Pevrane::Common
