#pragma once

#include "engine/base/error.h"
#include "engine/base/ref.h"
#include "generated/engine_names.h"

namespace Pevrane {

/// For a description's check: throws when the list has an empty entry.
template <class T>
void RequireEach(std::string_view field, const std::vector<Ref<T>>& records) {
    if (std::ranges::count(records, Ref<T>()) > 0) throw Error("{}: expected a record, found an empty entry", field);
}

}  // namespace Pevrane
