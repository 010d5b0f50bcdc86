/*
 * Turns each raised signal into a Meta entity of its own, so repeated raises stay separate.
 */
#include "core/signals/signal.h"

#include "generated/contexts.h"

namespace Pevrane {

void ParamSignal::Describe(Description<ParamSignal>& type) {
    type.Field("param", &ParamSignal::param);
}

void RaiseSignal(Contexts& contexts, Ref<Signal> signal) {
    contexts.meta.CreateEntity().AddSignal(signal);
}

}  // namespace Pevrane
