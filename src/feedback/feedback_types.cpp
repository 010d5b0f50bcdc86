/*
 * Adds the feedback types to the registry, grouped as slow motion, sound data, sound objects and
 * haptics. Of the haptic service's types only the installer is added here; the services themselves
 * are bound in the container by that installer.
 */
#include "feedback/feedback_types.h"

#include "feedback/haptics/haptic_feedback_config.h"
#include "feedback/haptics/haptic_feedback_service.h"
#include "feedback/haptics/toggle_haptic_button.h"
#include "feedback/slow_motion/slow_motion_config.h"
#include "feedback/sound/audio_source_view.h"
#include "feedback/sound/boss_sound_behaviour.h"
#include "feedback/sound/sound_buttons.h"
#include "feedback/sound/sound_config.h"
#include "feedback/sound/window_sound.h"

namespace Pevrane {

void RegisterFeedbackTypes(TypeRegistry& types) {
    types.Add<SlowMotionConfig>();
    types.Add<SoundConfig, EnemySounds, BossSounds>();
    types.Add<AudioSourceView, BossSoundBehaviour, ButtonSound, ToggleSoundButton, WindowSound>();
    types.Add<HapticFeedbackConfig, HapticFeedbackInstaller, ToggleHapticButton>();
}

}  // namespace Pevrane
