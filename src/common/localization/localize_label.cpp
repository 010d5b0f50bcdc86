/*
 * Builds a label's text from codes and quoted pieces joined by '+', and rebuilds it when the
 * language changes. OnStart writes the text and then subscribes to the language event;
 * OnGameRestart unsubscribes. The event and SetLocalizedText both lead to ChangeText, which lets
 * Compose look the pieces up and then puts the result in capitals if asked.
 */
#include "common/localization/localize_label.h"

#include <ranges>

#include "common/localization/localization_service.h"
#include "common/text/unicode.h"
#include "engine/canvas/label.h"

namespace Pevrane::Common {
namespace {

// If the text holds nothing but the given characters, find_first_not_of gives npos, and the min
// keeps remove_prefix within the text. find_last_not_of then gives npos too, and npos + 1 wraps to
// 0, so the result is empty.
std::string_view Trimmed(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

/// A label's tags, such as `<icon=coin>`, would not be understood in capitals.
std::string ToUpperOutsideTags(std::string_view text) {
    // Each round takes the text up to the next '>'. `Get <icon=coin> now` gives `GET ` and the
    // unchanged `<icon=coin>` in the first round, then ` NOW`, as no '>' is left. Of several '<'
    // before a '>', the last one opens the tag.
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.find('>');
        const std::size_t open = close == text.npos ? text.npos : text.rfind('<', close);
        const std::string_view upToClose = text.substr(0, close == text.npos ? close : close + 1);
        result += ToUpper(upToClose.substr(0, open));
        if (open != text.npos) result += upToClose.substr(open);
        text.remove_prefix(upToClose.size());
    }
    return result;
}

}  // namespace

void LocalizeLabel::Describe(Description<LocalizeLabel>& type) {
    type.Field("localizeCode", &LocalizeLabel::localizeCode);
    type.Field("uppercaseMode", &LocalizeLabel::uppercaseMode);
    type.Method("SetLocalizedText", &LocalizeLabel::SetLocalizedText);
    type.Inject(&LocalizeLabel::_localization);
}

void LocalizeLabel::OnStart() {
    ChangeText();
    _localization->OnLanguageChange.Add(this, &LocalizeLabel::ChangeText);
}

void LocalizeLabel::OnGameRestart() {
    _localization->OnLanguageChange.Remove(this);
}

void LocalizeLabel::SetLocalizedText(std::string code) {
    localizeCode = std::move(code);
    ChangeText();
}

void LocalizeLabel::ChangeText() {
    Label& label = Object().Get<Label>();
    // The code must be kept before the label is overwritten: on the next language change the label
    // holds a translated text, which is no code.
    if (localizeCode.empty()) localizeCode = label.Text();
    const std::string text = Compose();
    if (!text.empty()) label.SetText(uppercaseMode ? ToUpperOutsideTags(text) : text);
}

std::string LocalizeLabel::Compose() const {
    std::string text;
    for (const auto piece : std::views::split(localizeCode, '+')) {
        // Blanks go before the quotes do, so those inside quotes survive: `LEVEL + " " + ONE`
        // gives the text of LEVEL, one space and the text of ONE.
        const std::string_view part = Trimmed({piece.begin(), piece.end()}, " \t\r\n");
        if (part.find('"') != part.npos) {
            text += Trimmed(part, "\"");
        } else {
            text += _localization->GetLocalizedText(part);
        }
    }
    return text;
}

}  // namespace Pevrane::Common
