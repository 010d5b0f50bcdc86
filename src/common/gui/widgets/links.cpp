/*
 * Passes addresses from buttons and clicked label links to the platform, which opens them.
 */
#include "common/gui/widgets/links.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {

void OpenURL::Open(const std::string& url) {
    Runtime::Current().GetPlatform().OpenUrl(url);
}

void OpenURL::RateUs(const std::string& id) {
    // The market scheme is the one that Android's store app answers to, with the package name as
    // id.
    Open("market://details?id=" + id);
}

void OpenURLButton::Describe(Description<OpenURLButton>& type) {
    type.Field("url", &OpenURLButton::_url).Required();
}

void OpenURLButton::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &OpenURLButton::Click);
}

void HyperLinkOpener::OnPointerClick(const PointerEvent& event) {
    // A click that hits no link yields nothing, and nothing is opened.
    if (const auto link = Object().Get<Label>().LinkAt(event.position)) OpenURL::Open(*link);
}

}  // namespace Pevrane::Common
