/*
 * Exposes the resource that the component hands to its entity on creation.
 */
#include "progression/resources/resource_linkers.h"

namespace Pevrane {

void AddResourceComponent::Describe(Description<AddResourceComponent>& type) {
    type.Field("resource", &AddResourceComponent::resource);
}

}  // namespace Pevrane
