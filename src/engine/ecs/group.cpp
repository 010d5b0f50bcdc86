/*
 * Keeps the members of a group in the order of joining, with a table of places by storage index,
 * so that finding a leaving member needs no search. Joining and leaving update the members first,
 * then the collectors, then post events, which wait in GroupNews for delivery. Walks are counted,
 * and while one is open a leaving member becomes a null gap instead of moving the others.
 */
#include "engine/ecs/group.h"

#include <algorithm>

#include "engine/base/on_leaving.h"
#include "engine/ecs/entity_changes.h"
#include "engine/ecs/entity_error.h"

namespace Engine {

void GroupNews::Queue(Event<Entity&>& event, Entity& entity) {
    _waiting.push_back({&event, RetainedEntity(&entity)});
}

void GroupNews::DeliverWaiting() {
    // Runs even when a handler throws; what was still waiting is then dropped.
    const OnLeaving finish{[this] {
        _waiting.clear();
        _isDelivering = false;
    }};
    _isDelivering = true;
    // By position, because handlers add to the list.
    for (std::size_t next = 0; next < _waiting.size(); ++next) _waiting[next].event->Raise(*_waiting[next].entity);
}

// The end is fixed here, so members that join during the walk are not visited.
GroupBase::Walk::Walk(GroupBase& group) : _group(&group), _end(group._members.size()) {
    ++group._walks;
    Advance();
}

GroupBase::Walk::Walk(Walk&& other) noexcept : _group(nullptr) {
    *this = std::move(other);
}

GroupBase::Walk& GroupBase::Walk::operator=(Walk&& other) noexcept {
    // Swapping leaves the old group to `other`, whose destructor gives up that walk, so no walk is
    // counted twice.
    std::swap(_group, other._group);
    std::swap(_current, other._current);
    std::swap(_next, other._next);
    std::swap(_end, other._end);
    return *this;
}

GroupBase::Walk::~Walk() {
    if (!_group) return;
    // Must go first, as CloseGaps does nothing while a walk is open.
    --_group->_walks;
    _group->CloseGaps();
}

void GroupBase::Walk::Advance() {
    Entity* found = nullptr;
    while (!found && _next < _end) found = _group->_members[_next++];
    // Retained, so the loop may destroy the current entity. Past the end it becomes empty.
    _current = RetainedEntity(found);
}

GroupBase::GroupBase(const MatcherBase& matcher, GroupNews& news) : _matcher(matcher), _news(news) {}

GroupBase::~GroupBase() {
    for (CollectorBase* collector : _collectors) collector->Detach();
}

void GroupBase::Reconsider(Entity& entity) {
    const bool belongs = entity.isEnabled() && _matcher.Matches(entity.Components());
    if (belongs != (PlaceOf(entity) != absent)) belongs ? Join(entity) : Leave(entity);
}

void GroupBase::PostReplaced(Entity& entity) {
    if (PlaceOf(entity) == absent) return;
    _news.Post(removed, entity);
    _news.Post(added, entity);
    _news.Post(updated, entity);
}

void GroupBase::Cover(std::size_t entityCount) {
    _places.resize(entityCount, absent);
    // New entries are 0, below the first round, and so count as not collected.
    for (CollectorBase* collector : _collectors) collector->_rounds.resize(entityCount);
}

void GroupBase::NoteWatchers() {
    if (_context) _context->NoteWatchers(*this);
}

void GroupBase::Join(Entity& entity) {
    _places[entity.StorageIndex()] = static_cast<std::uint32_t>(_members.size());
    _members.push_back(&entity);
    _single = ++_count == 1 ? &entity : nullptr;

    for (CollectorBase* collector : _collectors) {
        if (collector->Watched() != GroupEvent::Removed) collector->Collect(entity);
    }
    _news.Post(added, entity);
}

void GroupBase::Leave(Entity& entity) {
    const std::uint32_t place = std::exchange(_places[entity.StorageIndex()], absent);
    --_count;
    // Only without walks may the list get shorter, since an open one reads up to its fixed end.
    if (_walks == 0 && place + 1 == _members.size()) {
        _members.pop_back();
    } else {
        _members[place] = nullptr;
        CloseGaps();
    }
    _single = _count == 1 ? *std::ranges::find_if(_members, std::identity()) : nullptr;

    for (CollectorBase* collector : _collectors) {
        if (collector->Watched() != GroupEvent::Added) collector->Collect(entity);
    }
    _news.Post(removed, entity);
}

// Waiting until the gaps outnumber the members keeps the order at a constant cost for each one that leaves.
void GroupBase::CloseGaps() {
    // With 2 members, 4 slots stay as they are and 5 are closed up.
    if (_walks > 0 || _members.size() <= 2 * static_cast<std::size_t>(_count)) return;
    std::erase(_members, nullptr);
    // Closing up moves members, so their places are written anew.
    for (std::uint32_t place = 0; place < _members.size(); ++place) _places[_members[place]->StorageIndex()] = place;
}

void GroupBase::ThrowNotSingle() const {
    throw EntityError(fmt::format("The group {} has no single entity, it holds {}!", _matcher.ToString(), _count),
                      "Take a unique component off its holder before giving it to another entity.");
}

}  // namespace Engine
