/*
 * Shows a countdown as a label that changes once a minute: each text schedules its successor, a
 * new time cancels the pending one, and the chain ends at zero.
 */
#include "common/gui/widgets/stoper_indicator.h"

namespace Pevrane::Common {

void StoperIndicator::Describe(Description<StoperIndicator>& type) {
    type.Field("timerText", &StoperIndicator::_timerText).Required();
}

void StoperIndicator::SetTime(Date aTargetTime) {
    const std::int64_t seconds = (aTargetTime - Calendar::Now()) / std::chrono::seconds(1);
    SetTime(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max())));
}

void StoperIndicator::SetTime(int aCountdownInSeconds) {
    _timerTask.Abort();
    const int seconds = std::max(aCountdownInSeconds, 0);
    // 65 gives Show(2, 5): 00:02 for five seconds, then 00:01 for sixty, then 00:00. 120 gives
    // Show(3, 0), which turns into Show(2, 60).
    Show(seconds / 60 + 1, seconds % 60);
}

void StoperIndicator::Show(int minutes, int seconds) {
    if (seconds == 0) return Show(minutes - 1, 60);
    _timerText->SetText(fmt::format("{:02}:{:02}", minutes / 60, minutes % 60));
    if (minutes == 0) return;
    _timerTask = Timer::InvokeDelayed(seconds, {this, [this, minutes] { Show(minutes - 1, 60); }}, true);
}

}  // namespace Pevrane::Common
