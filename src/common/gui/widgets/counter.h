#pragma once

#include "common/timing/date.h"
#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class LocalizationService;

/// Counts down to a moment in the Label on its object, as in "1d5h" or "7m05s".
class Counter : public Behaviour {
public:
    static void Describe(Description<Counter>& type);

    void OnStart() override { Init(); }
    /// Empties the label.
    void Init();

    /// Shows the time that is left, once or from now on.
    void Set(Date point, bool turnOn);
    void On(Callback<> finished = {});
    void Off();
    /// Replaces those that are given.
    void OverrideAffixes(std::optional<std::string> prefix, std::optional<std::string> suffix);

    void UpdateField() { UpdateField(false); }
    /// Unless forced, it leaves the label of an inactive object alone.
    void UpdateField(bool forceUpdate);
    /// Leading units that are zero are left out.
    std::string BuildString(TimeSpan span) const;

    Date TimePoint() const { return _timePoint; }
    bool IsRunning() const { return _isRunning; }

protected:
    /// The time that is left. Stops the counter and calls back when there is none.
    virtual TimeSpan UpdateCouter();

private:
    std::string Affix(const std::string& text) const;

    std::string _daysFormat = "{0}d";
    std::string _hoursFormat = "{0}h";
    std::string _minutesFormat = "{0}m";
    std::string _secondsFormat = "{0:00}s";
    std::string _millisecondsFormat;
    float _updateRate = 1;       ///< seconds of scaled time between refreshes
    int _significantDigits = 2;  ///< the most units that are shown
    std::string _prefix;
    std::string _suffix;
    bool _useLocalization = true;  ///< whether prefix and suffix are codes

    Date _timePoint;
    bool _isRunning = false;
    Callback<> _finished;
    LocalizationService* _service = nullptr;
};

}  // namespace Pevrane::Common
