/*
 * Lists and prints a matcher's three component sets and checks what is put into them: an index
 * must be within capacity, and a combined matcher must name exactly one component, or EntityError
 * is thrown.
 */
#include "engine/ecs/matcher.h"

#include "engine/ecs/entity_error.h"

namespace Engine {

ComponentSet MatcherBase::Indices() const {
    ComponentSet indices;
    for (const ComponentSet& set : {_allOf, _anyOf, _noneOf}) set.ForEach([&](int index) { indices.Insert(index); });
    return indices;
}

std::string MatcherBase::ToString() const {
    std::string text;
    const auto append = [&](std::string_view label, const ComponentSet& set) {
        if (!set.IsEmpty()) text += fmt::format("{}{}({})", text.empty() ? "" : ".", label, set.ToString(_names));
    };
    append("AllOf", _allOf);
    append("AnyOf", _anyOf);
    append("NoneOf", _noneOf);
    return text;
}

void MatcherBase::Include(ComponentSet& set, int index) {
    if (index < 0 || index >= ComponentSet::capacity) {
        throw EntityError(fmt::format("{} is no component index!", index), "Use the constants of the lookup class.");
    }
    set.Insert(index);
}

void MatcherBase::Include(ComponentSet& set, const MatcherBase& single) {
    int count = 0;
    single.Indices().ForEach([&](int index) {
        set.Insert(index);
        ++count;
    });
    // By now the indices are already in the set; With works on a copy, which the exception
    // discards.
    if (count != 1) {
        throw EntityError(fmt::format("Cannot combine {}, which has {} indices!", single.ToString(), count),
                          "Only matchers of a single component can be combined.");
    }
    // A matcher begun from bare indices takes its names from the first named matcher combined into
    // it.
    if (!_names) _names = single._names;
}

}  // namespace Engine
