/*
 * Shows the time left until a moment and refreshes it with a repeating call. On schedules
 * UpdateField, which asks UpdateCouter for the remaining span and turns it into text with
 * BuildString. When no time is left, UpdateCouter stops the schedule, empties the label and runs
 * the callback given to On. Set supplies the moment, so it belongs before On.
 */
#include "common/gui/widgets/counter.h"

#include "common/localization/localization_service.h"
#include "engine/canvas/label.h"

namespace Pevrane::Common {

void Counter::Describe(Description<Counter>& type) {
    type.Field("daysFormat", &Counter::_daysFormat);
    type.Field("hoursFormat", &Counter::_hoursFormat);
    type.Field("minutesFormat", &Counter::_minutesFormat);
    type.Field("secondsFormat", &Counter::_secondsFormat);
    type.Field("millisecondsFormat", &Counter::_millisecondsFormat);
    type.Field("updateRate", &Counter::_updateRate).Above(0);
    type.Field("significantDigits", &Counter::_significantDigits).AtLeast(0);
    type.Field("prefix", &Counter::_prefix);
    type.Field("suffix", &Counter::_suffix);
    type.Field("useLocalization", &Counter::_useLocalization);
    type.Method("UpdateField", static_cast<void (Counter::*)()>(&Counter::UpdateField));
    type.Inject(&Counter::_service);
    type.Check([](const Counter& counter) {
        counter.Object().Get<Label>();
        for (const std::string& format : {counter._daysFormat, counter._hoursFormat, counter._minutesFormat,
                                          counter._secondsFormat, counter._millisecondsFormat}) {
            FormatNumbered(format, {0});
        }
    });
}

void Counter::Init() {
    Object().Get<Label>().SetText("");
}

void Counter::Set(Date point, bool turnOn) {
    _timePoint = point;
    UpdateField(true);
    // On without an argument replaces the stored callback with an empty one. To be called back, a
    // caller passes false here and then calls On with the callback.
    if (turnOn) On();
}

void Counter::On(Callback<> finished) {
    _finished = std::move(finished);
    _isRunning = true;
    // Cancelled first, so that a second On restarts the schedule instead of adding another.
    CancelCalls("UpdateField");
    CallEvery("UpdateField", _updateRate, _updateRate);
}

void Counter::Off() {
    _isRunning = false;
    CancelCalls("UpdateField");
    Init();
}

void Counter::OverrideAffixes(std::optional<std::string> prefix, std::optional<std::string> suffix) {
    _prefix = prefix.value_or(_prefix);
    _suffix = suffix.value_or(_suffix);
}

void Counter::UpdateField(bool forceUpdate) {
    // Comes before the check for activity, so that an update on an inactive object can still stop
    // the counter and run the callback.
    const TimeSpan span = UpdateCouter();
    if (!forceUpdate && !Object().IsActive()) return;
    Object().Get<Label>().SetText(FormatNumbered("{0} {1}{2}", {Affix(_prefix), BuildString(span), Affix(_suffix)}));
}

TimeSpan Counter::UpdateCouter() {
    const TimeSpan span = _timePoint - Calendar::Now();
    if (span > TimeSpan::zero()) return span;
    // Stops before the callback runs; the other way round, a countdown restarted by the callback
    // would be switched off again.
    Off();
    const Callback<> finished = _finished;  // it may start the counter again, with another callback
    finished();
    return TimeSpan::zero();
}

std::string Counter::BuildString(TimeSpan span) const {
    using namespace std::chrono;
    std::string text;
    int written = 0;
    const auto write = [&](const std::string& format, std::int64_t amount) {
        text += FormatNumbered(format, {amount});
        ++written;
    };
    const auto writeIfSignificant = [&](const std::string& format, std::int64_t amount) {
        // Zeros are skipped only until a unit has been written. With 2 digits, 1 day and 5 minutes
        // gives "1d0h", and 65 seconds gives "1m05s".
        if (written < _significantDigits && (written > 0 || amount > 0)) write(format, amount);
    };

    if (span >= days(1)) write(_daysFormat, span / days(1));
    writeIfSignificant(_hoursFormat, span % days(1) / 1h);
    writeIfSignificant(_minutesFormat, span % 1h / 1min);
    writeIfSignificant(_secondsFormat, span % 1min / 1s);
    // With 5 seconds left and 2 digits, this runs as well, but the default format is empty, so the
    // text stays "05s".
    if (written < _significantDigits) write(_millisecondsFormat, span % 1s / 1ms);
    return text;
}

std::string Counter::Affix(const std::string& text) const {
    return _useLocalization ? _service->GetLocalizedText(text) : text;
}

}  // namespace Pevrane::Common
