/*
 * Checks how a YAML list of contexts is read into components and events, and that a mistake in it
 * is reported with file, line and column. Both tests pass only the contexts to Read, which puts
 * the shared head before them.
 */
#include "generator/component_list.h"

#include <gmock/gmock.h>

namespace Generator {
namespace {

ComponentList Read(const std::string& contexts) {
    return ReadComponentList(Engine::ParseYaml("types: {small: [int, float]}\ncontexts:\n" + contexts, "list.yaml"));
}

TEST(ComponentList, OrdersListenersByNameAndEventsByKind) {
    // Declared components keep their order, and the listeners go in from position 1, between
    // RVStatus and Round. Their names are sorted without regard to case: AnyRound comes before
    // AnyRVStatus, though a plain byte comparison would put the capital V first.
    const Context context = Read(R"(
  Game:
    firstListener: 1
    components:
      RVStatus: {events: [anyRemoved, any, self]}
      Round: {events: [any]}
)")
                                .contexts[0];
    std::vector<std::string> components, events;
    for (const Component& component : context.components) components.push_back(component.name);
    for (const Event& event : context.components[0].events) events.push_back(event.name);
    EXPECT_THAT(components, testing::ElementsAre("RVStatus", "AnyRoundListener", "AnyRVStatusListener",
                                                 "AnyRVStatusRemovedListener", "RVStatusListener", "Round"));
    EXPECT_THAT(events, testing::ElementsAre("RVStatus", "AnyRVStatus", "AnyRVStatusRemoved"));
}

TEST(ComponentList, SaysWhereAMistakeIs) {
    // Columns count from 1 and point at the offending word: in the first case double starts at
    // column 36. In the last, the place given is the second X, which disagrees with the one
    // already read.
    const std::pair<std::string, std::string> cases[] = {
        {"  A: {components: {X: {fields: {v: double}}}}", "3:36: expected a type"},
        {"  A: {components: {X: {events: [added]}}}", "3:33: expected self"},
        {"  A: {components: {X: {fields: {v: int}, index: multi}}}", "3:49: an indexed component"},
        {"  A: {components: {X: {}}, cleanup: {Y: remove}}", "3:38: expected a component of this context"},
        {"  A: {components: {X: {}}}\n  B: {components: {X: {fields: {v: int}}}}", "4:20: X must have the same fields"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Read(mistake.first); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr("list.yaml:" + mistake.second)));
    }
}

}  // namespace
}  // namespace Generator
