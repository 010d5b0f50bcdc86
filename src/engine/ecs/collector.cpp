#include "engine/ecs/collector.h"

namespace Engine {

CollectorBase::CollectorBase(GroupBase& group, GroupEvent watched) : _group(&group), _watched(watched) {
    group._collectors.push_back(this);
}

CollectorBase::~CollectorBase() {
    if (_group) std::erase(_group->_collectors, this);
}

void CollectorBase::Clear() {
    _collected.clear();
    ++_round;
}

void CollectorBase::MoveTo(std::vector<RetainedEntity>& empty) {
    _collected.swap(empty);
    Clear();
}

void CollectorBase::Detach() {
    Clear();
    _group = nullptr;
}

}  // namespace Engine
