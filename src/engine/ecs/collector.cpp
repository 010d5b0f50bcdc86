/*
 * Enters a collector in its group's list when made and takes it out when destroyed, unless Detach
 * has already cut the tie.
 */
#include "engine/ecs/entity_changes.h"

namespace Engine {

CollectorBase::CollectorBase(GroupBase& group, GroupEvent watched)
    : _group(&group), _watched(watched), _rounds(group._places.size()) {
    group._collectors.push_back(this);
    group.NoteWatchers();
}

CollectorBase::~CollectorBase() {
    if (!_group) return;
    std::erase(_group->_collectors, this);
    _group->NoteWatchers();
}

void CollectorBase::Clear() {
    _collected.clear();
    ++_round;
}

// Swaps the collected entities out without copying them; Clear then drops whatever the caller's
// vector held.
void CollectorBase::MoveTo(std::vector<RetainedEntity>& empty) {
    _collected.swap(empty);
    Clear();
}

void CollectorBase::Detach() {
    Clear();
    _group = nullptr;
}

}  // namespace Engine
