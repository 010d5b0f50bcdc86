#pragma once

#include "engine/reflect/description.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// `InjectAll(type, &Gate::_config, &Gate::_sounds)`
template <class T, class... Members>
void InjectAll(Description<T>& type, Members... members) {
    (type.Inject(members), ...);
}

}  // namespace Pevrane
