#pragma once

#include "common/gui/windows/window_reactions.h"
#include "engine/audio/audio_clip.h"
#include "feedback/sound/sound_service.h"

namespace Pevrane {

/// Sounds the opening and the closing of the Window on or above its object.
class WindowSound final : public Common::WindowReaction {
public:
    static void Describe(Description<WindowSound>& type) {
        type.Field("opening", &WindowSound::opening);
        type.Field("closing", &WindowSound::closing);
        type.Inject(&WindowSound::_sounds);
    }

    Ref<AudioClip> opening;
    Ref<AudioClip> closing;

private:
    void OnOpened(Common::Window&) override { _sounds->PlayClip(opening); }
    void OnClosed(Common::Window&) override { _sounds->PlayClip(closing); }

    SoundService* _sounds = nullptr;
};

}  // namespace Pevrane
