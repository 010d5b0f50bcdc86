/*
 * Walks a feature's members in order and descends into nested injectable features, injecting each
 * member that has a description.
 */
#include "core/loop/injectable_feature.h"

#include "engine/inject/container.h"

namespace Pevrane {

void InjectableFeature::IncjectSelfAndChildren(Container& container) {
    InjectInChilndren(Members(), container);
}

void InjectableFeature::InjectInChilndren(std::span<const Member> collection, Container& container) {
    for (const Member& member : collection) {
        // A member without a type is not injected, but may still be a feature with members to
        // visit.
        if (member.view.type) InjectOrQueue(container, member.view);
        if (auto* feature = dynamic_cast<InjectableFeature*>(member.system.get())) {
            feature->IncjectSelfAndChildren(container);
        }
    }
}

void InjectableFeature::InjectOrQueue(Container& container, ObjectView object) {
    // During installation a needed binding may still be to come, so the object is queued.
    if (container.IsInstalling()) {
        container.QueueForInject(object);
    } else {
        container.Inject(object);
    }
}

}  // namespace Pevrane
