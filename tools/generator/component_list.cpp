/*
 * Reads the description of an entity system's types and contexts into plain lists for the
 * generator, and stops at the first mistake with its place in the content. A Reader first gathers
 * the named types, then reads each context's components, whose fields may use only those types.
 * Events on a component bring in listener components, which are put among the declared ones. A
 * component's index is its position in the finished list, so every step that orders or inserts
 * decides indices.
 */
#include "generator/component_list.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/ecs/component_set.h"

namespace Generator {
namespace {

using Engine::ContentError;
using Engine::Node;

// Takes an unsigned char because `std::tolower` is undefined for negative values, which a plain
// char may hold.
char Lower(unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
}

// Accepts a letter followed by letters and digits, without underscores, as these names become
// parts of C++ identifiers. The reference points to the node's text and lives no longer than that.
const std::string& Identifier(const Node& node) {
    const std::string& name = node.AsText();
    const auto isPart = [](unsigned char letter) { return std::isalnum(letter) != 0; };
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) || !std::ranges::all_of(name, isPart)) {
        node.Expected("a name of letters and digits");
    }
    return name;
}

// Gives the chosen word with a capital, so "primary" becomes "Primary", the form in which
// Component and Cleanup keep it.
std::string Choice(const Node& node, std::string_view first, std::string_view second) {
    if (node.AsText() != first && node.AsText() != second) node.Expected(fmt::format("{} or {}", first, second));
    return UpperFirst(node.AsText());
}

std::vector<Event> ReadEvents(const Node& list, const std::string& component) {
    // The order here is the order of the result, whatever order the content uses. Marking the
    // kinds first also makes a kind that is named twice count once.
    const std::vector<std::string_view> kinds = {"self", "selfRemoved", "any", "anyRemoved"};
    std::vector<bool> isRaised(kinds.size());
    for (const Node& item : list.Items()) {
        const auto kind = std::ranges::find(kinds, item.AsText());
        if (kind == kinds.end()) item.Expected("self, selfRemoved, any or anyRemoved");
        isRaised[kind - kinds.begin()] = true;
    }

    std::vector<Event> events;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (!isRaised[kind]) continue;
        const bool isAny = kinds[kind].starts_with("any");
        const bool isRemoved = kinds[kind].ends_with("Removed");
        // For a component Paused the four names are Paused, PausedRemoved, AnyPaused and
        // AnyPausedRemoved.
        events.push_back({(isAny ? "Any" : "") + component + (isRemoved ? "Removed" : ""), isAny, isRemoved});
    }
    return events;
}

// Makes one component for each event, holding the list of its listeners. AnyPaused gives
// AnyPausedListener, with a field `value` of type `std::vector<Engine::Ref<IAnyPausedListener>>`.
// Its namespace is empty, unlike that of declared components, which have a default.
std::vector<Component> ListenersOf(const std::vector<Component>& components) {
    std::vector<Component> listeners;
    for (const Component& component : components) {
        for (const Event& event : component.events) {
            const std::string list = fmt::format("std::vector<Engine::Ref<I{}Listener>>", event.name);
            listeners.push_back({.name = event.name + "Listener",
                                 .space = "",
                                 .fields = {{"value", list, "const " + list + "&"}},
                                 .isListener = true});
        }
    }
    // Sorted by name without regard to case, so a listener's place does not depend on which
    // component raised the event. Changing this order changes the indices.
    std::ranges::sort(listeners, [](const Component& a, const Component& b) {
        return std::ranges::lexicographical_compare(a.name, b.name, {}, Lower, Lower);
    });
    return listeners;
}

// Good for one reading, as the list, the types and the records build up in its members. The types
// must come first, since fields are looked up among them.
class Reader {
public:
    ComponentList Read(const Node& root) {
        root.AllowOnly({"types", "contexts"});
        ReadTypes(root.At("types"));
        for (const auto& [name, node] : root.At("contexts").Entries()) {
            _list.contexts.push_back(ReadContext(name, node));
        }
        return _list;
    }

private:
    void ReadTypes(const Node& types) {
        types.AllowOnly({"small", "large", "objects"});
        for (const auto& [kind, names] : types.Entries()) {
            for (const Node& item : names.Items()) {
                std::string type = item.AsText();
                // The short name is what fields refer to: `Game::Door` is entered as `Door`.
                // Without a colon `rfind` gives npos, and adding 1 wraps to 0, which keeps the
                // whole text.
                std::string name = type.substr(type.rfind(':') + 1);
                name = name.substr(0, name.find('<'));
                if (kind.AsText() == "objects") {
                    // The class is listed by its plain name before the type is wrapped, so
                    // `Game::Door` is kept here while fields get `Engine::Ref<Game::Door>`.
                    _list.objectClasses.push_back(type);
                    type = "Engine::Ref<" + type + ">";
                }
                // Only large types are passed by const reference; small ones and references to
                // objects go by value. The field's name stays empty until a component uses the
                // type.
                const Field field{"", type, kind.AsText() == "large" ? "const " + type + "&" : type};
                // Short names share one map across all three kinds, so two classes of the same
                // name in different namespaces are refused too.
                if (!_types.emplace(name, field).second) throw ContentError(item.Where(), "a second type {}", name);
            }
        }
    }

    // A type in brackets is a list of it, and brackets may be nested: `[Door]` gives
    // `std::vector<Engine::Ref<Game::Door>>`, passed by const reference. The lookup counts on
    // Expected to throw, as the iterator is used right after it.
    Field ReadFieldType(const Node& node) const {
        if (node.IsList()) {
            if (node.Items().size() != 1) node.Expected("one type in brackets");
            const std::string type = "std::vector<" + ReadFieldType(node.Items()[0]).type + ">";
            return {"", type, "const " + type + "&"};
        }
        const auto found = _types.find(node.AsText());
        if (found == _types.end()) node.Expected("a type that is named under 'types'");
        return found->second;
    }

    Component ReadComponent(const Node& name, const Node& node) {
        node.AllowOnly({"fields", "unique", "events", "index", "prefix", "namespace"});
        Component component{.name = Identifier(name)};
        if (const Node* fields = node.Find("fields")) {
            for (const auto& [field, type] : fields->Entries()) {
                component.fields.emplace_back(ReadFieldType(type)).name = Identifier(field);
            }
        }
        if (const Node* unique = node.Find("unique")) component.isUnique = unique->AsBool();
        if (const Node* events = node.Find("events")) component.events = ReadEvents(*events, component.name);
        if (const Node* prefix = node.Find("prefix")) component.prefix = Identifier(*prefix);
        if (const Node* space = node.Find("namespace")) component.space = space->AsText();
        if (const Node* index = node.Find("index")) {
            component.index = Choice(*index, "primary", "multi");
            // Needs the fields, so it comes after they are read. A list of objects does not pass,
            // as its type starts with `std::vector<`.
            if (component.fields.size() != 1 || !component.fields[0].type.starts_with("Engine::Ref<")) {
                throw ContentError(index->Where(), "an indexed component has one field, which refers to an object");
            }
        }
        // `emplace` keeps the first component of a name, and later contexts that use the name are
        // compared with that one. Fields must match in name, type and order, because the contexts
        // share one record class.
        if (const auto [first, isNew] = _records.emplace(component.name, component); !isNew) {
            if (first->second.fields != component.fields ||
                (!first->second.events.empty() && !component.events.empty())) {
                throw ContentError(name.Where(),
                                   "{} must have the same fields in every context, and events in only one",
                                   component.name);
            }
        }
        return component;
    }

    Context ReadContext(const Node& name, const Node& node) {
        node.AllowOnly({"firstListener", "components", "cleanup"});
        Context context{.name = Identifier(name)};
        std::vector<Component>& components = context.components;
        for (const auto& [key, value] : node.At("components").Entries())
            components.push_back(ReadComponent(key, value));

        long long firstListener = 0;
        if (const Node* first = node.Find("firstListener")) {
            firstListener = first->AsInteger();
            if (firstListener < 0 || firstListener > std::ssize(components)) first->Expected("a component's index");
        }
        // Collected into a list of its own before the insertion, which may move the components
        // that are being read.
        const std::vector<Component> listeners = ListenersOf(components);
        // With components A, B, C and a `firstListener` of 2 the order is A, B, the listeners, C.
        // The number counts declared components only, may equal their count to put the listeners
        // last, and is 0 by default, which puts them first.
        components.insert(components.begin() + firstListener, listeners.begin(), listeners.end());
        // Checked after the insertion, because listeners take up indices as well.
        if (components.size() > Engine::ComponentSet::capacity) {
            throw ContentError(name.Where(), "a context has at most {} components", Engine::ComponentSet::capacity);
        }

        if (const Node* cleanup = node.Find("cleanup")) {
            for (const auto& [component, action] : cleanup->Entries()) {
                // Looks among the declared components, so a generated listener cannot be named for
                // cleanup.
                if (!node.At("components").Find(component.AsText())) component.Expected("a component of this context");
                context.cleanups.push_back({component.AsText(), Choice(action, "remove", "destroy")});
            }
        }
        return context;
    }

    ComponentList _list;
    std::map<std::string, Field> _types;
    // Lives across contexts, unlike a context's own list, so that a component used in several of
    // them can be compared.
    std::map<std::string, Component> _records;
};

}  // namespace

// Gives `Pevrane::PausedComponent` for Paused in the default namespace, and just the class name
// when the namespace is empty, as for listeners.
std::string Component::Record() const {
    return (space.empty() ? "" : space + "::") + name + "Component";
}

// A new Reader for each call, so no types or records carry over from an earlier list.
ComponentList ReadComponentList(const Node& root) {
    return Reader().Read(root);
}

// An empty name comes back empty: `name[0]` is then the terminating zero, which is written back
// unchanged.
std::string LowerFirst(std::string name) {
    name[0] = Lower(name[0]);
    return name;
}

std::string UpperFirst(std::string name) {
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace Generator
