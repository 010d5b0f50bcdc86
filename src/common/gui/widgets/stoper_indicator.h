#pragma once

#include "common/timing/date.h"
#include "common/timing/timer.h"
#include "engine/canvas/label.h"

namespace Pevrane::Common {

/// Counts real minutes down to zero, as in "01:05". A minute that has begun counts whole. Needs a Timer.
class StoperIndicator final : public Behaviour {
public:
    static void Describe(Description<StoperIndicator>& type);

    void SetTime(Date aTargetTime);
    void SetTime(int aCountdownInSeconds);
    void SetActive(bool active) { Object().SetActive(active); }

    void OnDisable() override { _timerTask.Abort(); }

private:
    /// Shows the minutes, and one fewer after that many seconds.
    void Show(int minutes, int seconds);

    Ref<Label> _timerText;
    Timer::Task _timerTask;
};

}  // namespace Pevrane::Common
