#include "core/boot/boot_loading_screen_view.h"

#include "core/boot/boot_strapper.h"
#include "engine/canvas/canvas.h"
#include "engine/tween/tweens.h"

namespace Pevrane {

void BootLoadingScreenView::Describe(Description<BootLoadingScreenView>& type) {
    type.Field("canvasGroup", &BootLoadingScreenView::canvasGroup).Required();
    type.Field("duration", &BootLoadingScreenView::duration).AtLeast(0);
    type.Field("delay", &BootLoadingScreenView::delay).AtLeast(0);
    type.Field("ease", &BootLoadingScreenView::ease);
}

void BootLoadingScreenView::OnCreate() {
    BootStrapper::BootDone().Add(this, &BootLoadingScreenView::OnBootDone);
    Object().MakePersistent();
}

void BootLoadingScreenView::OnBootDone() {
    // In unscaled time, so that an early pause does not hold it over the dialog that would end the pause.
    TweenAlpha(*canvasGroup, 0, duration)
        .WithDelay(delay)
        .WithEase(ease)
        .InUnscaledTime()
        .OnComplete({this, [this] { Object().Destroy(); }});
}

}  // namespace Pevrane
