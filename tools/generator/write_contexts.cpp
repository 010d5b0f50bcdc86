/*
 * Composes contexts.h and contexts.cpp from the component list. Each context gets a lookup struct,
 * an entity class, its matchers and a context class, in that order, and a root class that owns the
 * contexts follows them. What ties the parts together is a component's number, its place in the
 * context's list: the lookup defines it, and the other members reach it through $index$. The
 * helpers append to the same two sources, so the order of calls is the order of the generated
 * code.
 */
#include "generator/output.h"

namespace Generator {
namespace {

/// The record's name as error messages give it.
std::string DottedName(const Component& component) {
    std::string name = component.Record();
    // The search starts afresh after each replacement, so A::B::C becomes A.B.C; a dot holds no
    // colon, so the loop ends.
    for (std::size_t at = 0; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

// Numbers run from 0 in list order and restart for each context. The lookup's constants and its
// two arrays are all written through here, which keeps entry n of either array in step with the
// constant whose value is n.
void WriteForEach(Source& out, const Context& context, std::string_view pattern) {
    int number = 0;
    for (const Component& component : context.components) {
        out.Write(pattern, NamesOf(context, component) +
                               Names{{"number", std::to_string(number++)}, {"Dotted", DottedName(component)}});
    }
}

// With components Ammo and Hold the header gets Ammo = 0, Hold = 1 and TotalComponents = 2, and
// the arrays in the source list them in the same order. The arrays are constinit, so they are
// filled before any dynamic initialisation runs and other static objects may read them.
void WriteLookup(const Context& context, Source& header, Source& source) {
    const Names names = NamesOf(context) + Names{{"count", std::to_string(context.components.size())}};
    header.Write("\n\nstruct $Context$ComponentsLookup final {\n", names);
    WriteForEach(header, context, "    static constexpr int $Name$ = $number$;\n");
    header.Write(R"(

    static constexpr int TotalComponents = $count$;
    static const std::string_view componentNames[TotalComponents];
    static const Engine::ComponentType componentTypes[TotalComponents];
};
)",
                 names);

    source.Write("\n\nconstinit const std::string_view $Context$ComponentsLookup::componentNames[] = {\n", names);
    WriteForEach(source, context, "    \"$Name$\",\n");
    source.Write("};\n\nconstinit const Engine::ComponentType $Context$ComponentsLookup::componentTypes[] = {\n",
                 names);
    WriteForEach(source, context, "    Engine::ComponentType::Of<$Record$>(\"$Dotted$\"),\n");
    source.Write("};\n");
}

// Expects names to hold "assignments" besides the usual ones. The getter, the test and the removal
// are inline; Add and Replace have their bodies in the source.
void WriteDataMembers(const Names& names, Source& header, Source& source) {
    header.Write(R"(

    $Record$& $name$() const { return *static_cast<$Record$*>(GetComponent($index$)); }
    bool has$Name$() const { return HasComponent($index$); }
    void Add$Name$($parameters$);
    void Replace$Name$($parameters$);
    void Remove$Name$() { RemoveComponent($index$); }
)",
                 names);
    for (const char* verb : {"Add", "Replace"}) {
        // The generated body fills the record from NextRecord first and then hands it over with
        // AddComponent or ReplaceComponent, so the fields are complete by that call. Each
        // assignment brings its own indentation and line break, which is why $Verb$ follows on the
        // same pattern line.
        source.Write(R"(

void $Context$Entity::$Verb$$Name$($parameters$) {
    auto& record = *static_cast<$Record$*>(NextRecord($index$));
$assignments$    $Verb$Component($index$);
}
)",
                     names + Names{{"Verb", verb}});
    }
}

// These overloads stand beside the Add and Remove of the data members and take one listener
// instead of the record's fields. The interface is named after the component: AmmoListener takes
// an IAmmoListener, which is the name that the event Ammo gives its interface in components.h.
void WriteSubscriptionMembers(const Names& names, Source& header, Source& source) {
    header.Write(R"(
    void Add$Name$(Engine::Ref<I$Name$> value);
    void Remove$Name$(Engine::Ref<I$Name$> value, bool removeComponentWhenEmpty = true);
)",
                 names);
    source.Write(R"(

void $Context$Entity::Add$Name$(Engine::Ref<I$Name$> value) {
    Engine::Subscriptions<$Record$>(*this, $index$).Add(value);
}

void $Context$Entity::Remove$Name$(Engine::Ref<I$Name$> value, bool removeComponentWhenEmpty) {
    Engine::Subscriptions<$Record$>(*this, $index$).Remove(value, removeComponentWhenEmpty);
}
)",
                 names);
}

// The class is opened here and closed after the loop, so whatever the helpers write to the header
// in between becomes a member of it. Their definitions go to the source at the same time.
void WriteEntity(const Context& context, Source& header, Source& source) {
    header.Write(R"(

class $Context$Entity final : public Engine::Entity {
public:
    static $Context$Entity& Remains();
)",
                 NamesOf(context));
    source.Write("\n\n$Context$Entity& $Context$Entity::Remains() { return RemainsOf<$Context$Entity>(); }\n",
                 NamesOf(context));

    for (const Component& component : context.components) {
        const Names names = NamesOf(context, component) +
                            Names{{"assignments", ForFields(component, "    record.$member$ = new$Field$;\n")}};
        if (component.IsFlag()) {
            header.Write(R"(

    bool $flag$() const { return HasComponent($index$); }
    void $flag$(bool value) { SetFlag($index$, value); }
)",
                         names);
        } else {
            WriteDataMembers(names, header, source);
        }
        // A listener component gets these in addition to the members above, not in their place.
        if (component.isListener) WriteSubscriptionMembers(names, header, source);
    }
    header.Write("};\n");
}

// Each matcher is a constant built from the component's number and the lookup's name array, so the
// lookup has to stand earlier in the header.
void WriteMatchers(const Context& context, Source& header) {
    header.Write(R"(

using $Context$Group = Engine::EntityGroup<$Context$Entity>;
using $Context$Collector = Engine::EntityCollector<$Context$Entity>;
using $Context$Entities = Engine::EntitySpan<$Context$Entity>;
using $Context$ReactiveSystem = Engine::ReactiveSystem<$Context$Entity>;

struct $Context$Matcher final : Engine::MatcherBuilders<$Context$Entity> {
)",
                 NamesOf(context));
    // The brace after $Name$ is plain text that opens the initialiser: the result reads
    // Ammo{GameComponentsLookup::Ammo, and so on.
    WriteForEach(header, context,
                 "    static constexpr Engine::EntityMatcher<$Context$Entity> $Name${$index$, "
                 "$Context$ComponentsLookup::componentNames};\n");
    header.Write("};\n");
}

// Gives the context direct access to a component that one entity at a time holds. Set creates that
// entity and returns it, so a caller can add more to it, while Replace creates it if need be.
// Remove destroys the whole entity, along with its other components. The has test and the flag's
// getter take a null from FindHolder to mean that there is no holder.
void WriteUniqueMembers(const Component& component, const Names& names, Source& header, Source& source) {
    header.Write("\n\n    Engine::Ref<$Context$Entity> $name$Entity() const { return HolderOf($index$); }\n", names);
    if (component.IsFlag()) {
        return header.Write(R"(
    bool $flag$() const { return FindHolder($index$) != nullptr; }
    void $flag$(bool value) { SetUniqueFlag($index$, value); }
)",
                            names);
    }
    header.Write(R"(
    $Record$& $name$() const { return static_cast<$Context$Entity&>(GetHolder($index$)).$name$(); }
    bool has$Name$() const { return FindHolder($index$) != nullptr; }
    $Context$Entity& Set$Name$($parameters$);
    void Replace$Name$($parameters$);
    void Remove$Name$() { GetHolder($index$).Destroy(); }
)",
                 names);
    source.Write(R"(

$Context$Entity& $Context$Context::Set$Name$($parameters$) {
    auto& entity = static_cast<$Context$Entity&>(CreateHolder($index$));
    entity.Add$Name$($arguments$);
    return entity;
}

void $Context$Context::Replace$Name$($parameters$) {
    static_cast<$Context$Entity&>(GetOrCreateHolder($index$)).Replace$Name$($arguments$);
}
)",
                 names);
}

void WriteContext(const Context& context, Source& header, Source& source) {
    header.Write(R"(

class $Context$Context final : public Engine::EntityContext<$Context$Entity> {
public:
    $Context$Context();
)",
                 NamesOf(context));
    // Collected during the loop, since the constructor written after it passes the numbers of the
    // unique components to the base class. With none, the braces stay empty.
    std::string unique;
    for (const Component& component : context.components) {
        if (!component.isUnique) continue;
        WriteUniqueMembers(component, NamesOf(context, component), header, source);
        // Joined by hand because Fill does not expand marks inside a value. The comma after the
        // last entry is allowed in a braced list.
        unique += "\n          " + context.name + "ComponentsLookup::" + component.name + ",";
    }
    header.Write("};\n");
    source.Write(R"(

$Context$Context::$Context$Context()
    : EntityContext({"$Context$", $Context$ComponentsLookup::componentNames, $Context$ComponentsLookup::componentTypes}, {$unique$
      }) {}
)",
                 NamesOf(context) + Names{{"unique", unique}});
}

/// Writes the pattern for each indexed component, with Kind, Key, member, Result and Query filled in too.
void WriteForIndices(Source& out, const ComponentList& list, std::string_view pattern) {
    for (const Context& context : list.contexts) {
        for (const Component& component : context.components) {
            // An empty index marks a component that has none.
            if (component.index.empty()) continue;
            // Primary yields a single entity: for Owner in Game the query is GetEntityWithOwner
            // and returns Engine::Ref<GameEntity>. Other kinds use GetEntities and return
            // Engine::IndexedEntities<GameEntity>. The key is the component's first field, so an
            // indexed component needs at least one, and further fields play no part.
            const bool isPrimary = component.index == "Primary";
            const std::string result = isPrimary ? "Engine::Ref<" : "Engine::IndexedEntities<";
            out.Write(pattern, NamesOf(context, component) + Names{{"Kind", component.index},
                                                                   {"Key", component.fields[0].type},
                                                                   {"member", component.fields[0].name},
                                                                   {"Result", result + context.name + "Entity>"},
                                                                   {"Query", isPrimary ? "GetEntity" : "GetEntities"}});
        }
    }
}

void WriteRootHeader(const ComponentList& list, Source& header) {
    header.Write(R"(

/// The root of all game state.
class Contexts final : public Engine::Referable {
public:
    Contexts();

    /// The current runtime's root, made on first use.
    static Contexts& sharedInstance();
    /// Null makes the next read start afresh.
    static void SetSharedInstance(std::unique_ptr<Contexts> contexts);

    std::array<Engine::ContextBase*, $count$> allContexts();
    void Reset();

)",
                 {{"count", std::to_string(list.contexts.size())}});
    // The constant bears the component's name without its context, so two contexts cannot both
    // index a component of the same name.
    WriteForIndices(header, list, "    static constexpr std::string_view $Name$ = \"$Name$\";\n");
    // The contexts are members held by value, so they are constructed in list order and destroyed
    // in reverse.
    for (const Context& context : list.contexts) header.Write("    $Context$Context $context$;\n", NamesOf(context));
    header.Write("\n\nprivate:\n    void InitializeEntityIndices();\n};\n\nstruct ContextsExtensions final {\n");
    WriteForIndices(header, list,
                    "    static $Result$ $Query$With$Name$(const $Context$Context& context, $Key$ $member$);\n");
    header.Write("};\n");
}

void WriteRootSource(const ComponentList& list, Source& source) {
    std::string all;
    // Contexts Game and Input give "&game, &input", the same member names that the root header
    // declares.
    for (const Context& context : list.contexts) all += (all.empty() ? "&" : ", &") + LowerFirst(context.name);
    source.Write(R"(

Contexts::Contexts() { InitializeEntityIndices(); }

Contexts& Contexts::sharedInstance() { return Engine::SharedInstance<Contexts>::OfCurrentRuntime().Get(); }

void Contexts::SetSharedInstance(std::unique_ptr<Contexts> contexts) {
    Engine::SharedInstance<Contexts>::OfCurrentRuntime().Set(std::move(contexts));
}

std::array<Engine::ContextBase*, $count$> Contexts::allContexts() { return {$all$}; }

void Contexts::Reset() {
    for (Engine::ContextBase* context : allContexts()) context->Reset();
}

void Contexts::InitializeEntityIndices() {
)",
                 {{"count", std::to_string(list.contexts.size())}, {"all", all}});
    // These calls land inside InitializeEntityIndices, which the closing brace below ends. It runs
    // in the body of the root's constructor, when the contexts already exist. The generated lambda
    // reads the key out of a record, and its type must offer GetLifetime().
    WriteForIndices(source, list, R"(
    $context$.AddEntityIndex($index$, {std::string($Name$), Engine::EntityIndex::Kind::$Kind$, [](const void* record) {
        return static_cast<const $Record$*>(record)->$member$.GetLifetime();
    }});
)");
    source.Write("}\n");
    // The query finds its index under the constant it was registered with and passes GetLifetime()
    // of the key, the same value the lambda above returns for a stored record.
    WriteForIndices(source, list, R"(

$Result$ ContextsExtensions::$Query$With$Name$(const $Context$Context& context, $Key$ $member$) {
    return context.GetEntityIndex(Contexts::$Name$).$Query$<$Context$Entity>($member$.GetLifetime());
}
)");
}

}  // namespace

// Nearly every file includes the header, so only what needs no template of its own is inline.
void WriteContexts(const ComponentList& list, Output& output) {
    Source& header = output.contextsHeader;
    Source& source = output.contextsSource;
    header.Write(R"(
#pragma once

#include <array>

#include "engine/ecs/reactive_system.h"
#include "generated/components.h"
)");
    // The bodies of Add and Replace assign to the fields of listener records too, so the source
    // needs their definitions. The header makes do with components.h, which declares them.
    source.Write(R"(
#include "generated/contexts.h"

#include "engine/ecs/entity_changes.h"
#include "engine/ecs/shared_instance.h"
#include "engine/ecs/subscriptions.h"
#include "generated/listener_components.h"
)");
    for (const Context& context : list.contexts) {
        WriteLookup(context, header, source);
        WriteEntity(context, header, source);
        WriteMatchers(context, header);
        WriteContext(context, header, source);
    }
    // The root holds the contexts by value, so their classes must be complete before it.
    WriteRootHeader(list, header);
    WriteRootSource(list, source);
}

}  // namespace Generator
