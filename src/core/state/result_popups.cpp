/*
 * The event lives in the current Runtime, so those who ask under one Runtime share it.
 */
#include "core/state/result_popups.h"

#include "engine/scene/runtime.h"

namespace Pevrane {
namespace {

struct ResultPopupEvents {
    Event<> skinWindowClosed;
};

}  // namespace

Event<>& SkinWindowClosedEvent() {
    return Runtime::Current().Get<ResultPopupEvents>().skinWindowClosed;
}

}  // namespace Pevrane
