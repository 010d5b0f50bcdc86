#pragma once

#include "engine/assets/record.h"
#include "generated/engine_names.h"

class Contexts;

namespace Pevrane {

/// An interface event. Its file is its identity.
class Signal : public Record {};

class ParamSignal final : public Signal {
public:
    static void Describe(Description<ParamSignal>& type);

    Ref<Record> param;
};

/// Its listeners hear it when the Meta events are next dispatched.
void RaiseSignal(Contexts& contexts, Ref<Signal> signal);

}  // namespace Pevrane
