/*
 * Builds dialog parameters: the localized default, the chain of close callbacks and the alignment
 * as a number.
 */
#include "common/gui/modal/modal_window_params.h"

#include "common/localization/localization_service.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {

ModalWindowParams ModalWindowParams::Default() {
    // Resolved on each call, so the container in force must be able to supply the service.
    const auto& localization = Runtime::Current().Scenes().ContainerInForce().Resolve<LocalizationService>();
    return {.Header = localization.GetLocalizedText(ATTENTION_HEADER_CODE),
            .Position = ModalWindowPosition::Middle,
            .Pause = true,
            .CloseEnable = true};
}

ModalWindowParams& ModalWindowParams::SetOnClose(Callback<> onClose) {
    OnClosed = [earlier = OnClosed, onClose] {
        earlier();
        onClose();
    };
    return *this;
}

int ModalWindowParams::TextAlign() const {
    const bool isKnown = Position >= Alignment::TopLeft && Position <= Alignment::BottomRight;
    const int place = static_cast<int>(isKnown ? Position : Alignment::Centre);
    // The quotient picks the row and the remainder the column: place 4 gives (256 << 1) + (1 << 1)
    // = 514, and place 8 gives 1024 + 4 = 1028.
    return (256 << place / 3) + (1 << place % 3);
}

}  // namespace Pevrane::Common
