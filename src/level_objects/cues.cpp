/*
 * Passes a wired call on to the sound service as a clip with its volume, and turns the player's
 * entry into a trigger into an event.
 */
#include "level_objects/cues.h"

#include "engine/audio/audio_clip.h"
#include "level_objects/player_colliders.h"

namespace Pevrane {

void SoundCue::Describe(Description<SoundCue>& type) {
    type.Field("clip", &SoundCue::clip).Required();
    type.Field("volume", &SoundCue::volume).Range(0, 1);
    type.Method("Play", &SoundCue::Play);
    type.Inject(&SoundCue::_sounds);
}

void SoundCue::Play() {
    _sounds->PlayClip(clip, volume);
}

void PlayerCue::Describe(Description<PlayerCue>& type) {
    type.Field("entered", &PlayerCue::entered);
}

void PlayerCue::OnTriggerBegin(Collider& other) {
    if (!BelongsToPlayer(other)) return;
    // Off before the event goes out, so a later entry does not raise it again.
    SetEnabled(false);
    entered.Raise();
}

}  // namespace Pevrane
