/*
 * Composes systems.h and systems.cpp. Each event gets a system that passes a component's change on
 * to its listeners, and each cleanup gets a small system of its own. The names of the systems are
 * gathered while they are written, and for each context WriteFeature turns them into two features,
 * one for events and one for cleanups, that add the systems in list order.
 */
#include "generator/output.h"

namespace Generator {
namespace {

// The feature is written for an empty list as well, so code may name it whatever the context
// holds. Its constructor then leaves contexts unused, hence the attribute.
void WriteFeature(const std::string& name, const std::vector<std::string>& systems, Output& output) {
    output.systemsHeader.Write(R"(

class $Feature$ final : public Feature {
public:
    explicit $Feature$(Contexts& contexts);
};
)",
                               {{"Feature", name}});
    output.systemsSource.Write("\n\n$Feature$::$Feature$([[maybe_unused]] Contexts& contexts) {\n",
                               {{"Feature", name}});
    for (const std::string& system : systems) {
        output.systemsSource.Write("    Add<$System$>(contexts);\n", {{"System", system}});
    }
    output.systemsSource.Write("}\n");
}

void WriteEventSystem(const Context& context, const Component& component, const Event& event, Output& output) {
    // This is itself a pattern: the record is put in here and $member$ by ForFields. For a field
    // called value it gives ", static_cast<const AmmoComponent*>(record)->value", where the comma
    // follows the entity argument.
    const std::string value = ", static_cast<const " + component.Record() + "*>(record)->$member$";
    const Names names =
        NamesOf(context, component) + Names{{"Event", event.name},
                                            {"Change", event.isRemoved ? "Removed" : "Added"},
                                            {"Audience", event.isAny ? "Any" : "Self"},
                                            {"values", event.isRemoved ? "" : ForFields(component, value)}};
    output.systemsHeader.Write(R"(

class $Event$EventSystem final : public Engine::EventSystem {
public:
    explicit $Event$EventSystem(Contexts& contexts);

private:
    void Notify(void* listener, Engine::Entity& changed, const void* record) override;
};
)",
                               names);
    // The context must have a component named after the event plus Listener, since the constructor
    // looks up its number. Notify gets the listener as a void pointer and casts it unchecked, so
    // the pointer must have been made from that very interface type.
    output.systemsSource.Write(R"(

$Event$EventSystem::$Event$EventSystem(Contexts& contexts)
    : EventSystem(contexts.$context$, {$index$, Engine::GroupEvent::$Change$,
                  $Context$ComponentsLookup::$Event$Listener, Audience::$Audience$, &CopyListeners<$Event$ListenerComponent>}) {}

void $Event$EventSystem::Notify(void* listener, Engine::Entity& changed, [[maybe_unused]] const void* record) {
    static_cast<I$Event$Listener*>(listener)->On$Event$(static_cast<$Context$Entity&>(changed)$values$);
}
)",
                               names);
}

void WriteEventSystems(const Context& context, Output& output) {
    std::vector<std::string> systems;
    for (const Component& component : context.components) {
        for (const Event& event : component.events) {
            WriteEventSystem(context, component, event, output);
            systems.push_back(event.name + "EventSystem");
        }
    }
    WriteFeature(context.name + "EventSystems", systems, output);
}

void WriteCleanupSystems(const Context& context, Output& output) {
    std::vector<std::string> systems;
    for (const Cleanup& cleanup : context.cleanups) {
        // Action Destroy on component Spent in context Game gives DestroySpentGameSystem. The
        // class below takes its name from this entry, so the feature adds exactly what was
        // declared.
        systems.push_back(cleanup.action + cleanup.component + context.name + "System");
        output.systemsHeader.Write(
            R"(

class $System$ final : public Engine::CleanupSystem {
public:
    explicit $System$(Contexts& contexts)
        : CleanupSystem(contexts.$context$, $Context$ComponentsLookup::$Name$, Action::$Action$) {}
};
)",
            NamesOf(context) +
                Names{{"System", systems.back()}, {"Name", cleanup.component}, {"Action", cleanup.action}});
    }
    WriteFeature(context.name + "CleanupSystems", systems, output);
}

}  // namespace

void WriteSystems(const ComponentList& list, Output& output) {
    output.systemsHeader.Write(R"(
#pragma once

#include "engine/ecs/cleanup_system.h"
#include "engine/ecs/event_system.h"
#include "generated/contexts.h"
#include "generated/feature.h"
)");
    // CopyListeners is instantiated in the source with listener records, which are defined in this
    // second header.
    output.systemsSource.Write("#include \"generated/systems.h\"\n\n#include \"generated/listener_components.h\"\n");
    for (const Context& context : list.contexts) {
        WriteEventSystems(context, output);
        WriteCleanupSystems(context, output);
    }
}

}  // namespace Generator
