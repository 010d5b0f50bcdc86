#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

namespace OpenURL {

void Open(const std::string& url);
/// Opens the store's page of the application with that id.
void RateUs(const std::string& id);

}  // namespace OpenURL

/// Makes the Button on its object open an address.
class OpenURLButton final : public Behaviour {
public:
    static void Describe(Description<OpenURLButton>& type);

    void OnCreate() override;
    void Click() { OpenURL::Open(_url); }

private:
    std::string _url;
};

/// Opens the id of a clicked link in the Label on its object as an address.
class HyperLinkOpener final : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Pevrane::Common
