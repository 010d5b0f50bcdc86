#pragma once

#include "common/timing/date.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// Counts down in the Label on its object, for as long as the Window around it stays open.
class CountdownLabel final : public Behaviour {
public:
    static void Describe(Description<CountdownLabel>& type);

    /// `doneCallback` is called when the count runs out, but not when the window closes first.
    void SetTime(Common::Date dateTime, Callback<> doneCallback);

    /// Runs of d, h, m and s stand for days, hours, minutes and seconds with at least that many digits. Anything else,
    /// and whatever follows a backslash, is shown as it stands.
    std::string format = "hh:mm:ss";

private:
    Routine Refresh(Common::Date dateTime, Callback<> doneCallback);
};

/// Shows the game's name in the Label on its object.
class ProjectNameLabel final : public Behaviour {
public:
    void OnCreate() override;
};

}  // namespace Pevrane
