#include "progression/progression_types.h"

#include "progression/resources/resource_linkers.h"

namespace Pevrane {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<AddResourceComponent>();
}

}  // namespace Pevrane
