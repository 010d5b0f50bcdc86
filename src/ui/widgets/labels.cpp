/*
 * Fills labels with a running countdown and with the product name. The countdown is a routine that
 * formats the time left four times a second, stops early if its window closes, and otherwise calls
 * back once the date is reached.
 */
#include "ui/widgets/labels.h"

#include "common/gui/windows/window.h"
#include "core/product.h"
#include "engine/canvas/label.h"

namespace Pevrane {
namespace {

// Days are not wrapped, the smaller units are: 93784 seconds give d 1, h 2, m 3 and s 4. An empty
// result marks a character that is not a unit.
std::optional<std::int64_t> PartOf(Common::TimeSpan span, char unit) {
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(span).count();
    switch (unit) {
        case 'd': return seconds / 86400;
        case 'h': return seconds / 3600 % 24;
        case 'm': return seconds / 60 % 60;
        case 's': return seconds % 60;
        default: return std::nullopt;
    }
}

std::string Format(Common::TimeSpan span, std::string_view format) {
    std::string text;
    while (!format.empty()) {
        std::size_t taken = 1;
        if (const auto part = PartOf(span, format.front())) {
            // The length of a run is the minimum number of digits, so 2 h 3 min as "hh:mm" gives
            // "02:03". A run at the end finds no other character, hence the min.
            taken = std::min(format.find_first_not_of(format.front()), format.size());
            text += fmt::format("{:0{}}", *part, taken);
        } else {
            // A backslash prints the next character as it is, even a unit letter. A lone one at
            // the end prints itself.
            if (format.front() == '\\' && format.size() > 1) taken = 2;
            text += format[taken - 1];
        }
        format.remove_prefix(taken);
    }
    return text;
}

}  // namespace

void CountdownLabel::Describe(Description<CountdownLabel>& type) {
    type.Field("format", &CountdownLabel::format);
}

void CountdownLabel::SetTime(Common::Date dateTime, Callback<> doneCallback) {
    // Ends an earlier countdown, which would otherwise keep writing to the same label.
    StopRoutines();
    Start(Refresh(dateTime, std::move(doneCallback)));
}

Routine CountdownLabel::Refresh(Common::Date dateTime, Callback<> doneCallback) {
    const Ref<Common::Window> window = Object().FindInParents<Common::Window>();
    while (dateTime > Common::Calendar::Now()) {
        // Leaves without calling back, and only a new SetTime starts the countdown again.
        if (window && !window->IsActive()) co_return;
        Object().Get<Label>().SetText(Format(dateTime - Common::Calendar::Now(), format));
        co_await Seconds(0.25);
    }
    doneCallback();
}

void ProjectNameLabel::OnCreate() {
    Object().Get<Label>().SetText(productName);
}

}  // namespace Pevrane
