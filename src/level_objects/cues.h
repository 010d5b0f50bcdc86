#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/wired_event.h"
#include "feedback/sound/sound_service.h"

namespace Pevrane {

/// A sound for wired calls to play. Unlike a bare AudioSource it obeys the player's sound switch.
class SoundCue final : public Behaviour {
public:
    static void Describe(Description<SoundCue>& type);

    void Play();

    Ref<AudioClip> clip;
    float volume = 1;

private:
    SoundService* _sounds = nullptr;
};

/// Makes its wired calls when the player first enters its trigger.
class PlayerCue final : public Behaviour {
public:
    static void Describe(Description<PlayerCue>& type);

    void OnTriggerBegin(Collider& other) override;

    WiredEvent<> entered;
};

}  // namespace Pevrane
