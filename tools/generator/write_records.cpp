/*
 * Writes the component records, plus the listener interfaces that events call. Classes are
 * declared first, because fields and interfaces may name them before their definitions. The
 * records follow, split between components.h and listener_components.h, and the interfaces close
 * components.h.
 */
#include <set>

#include "generator/output.h"

namespace Generator {
namespace {

void Declare(Source& out, const std::string& space, const std::string& declaration) {
    out.Write(space.empty() ? "$declaration$\n" : "namespace $space$ { $declaration$ }\n",
              {{"space", space}, {"declaration", declaration}});
}

void DeclareClass(Source& out, const std::string& name) {
    // The cut is at the last "::", so A::B::C becomes namespace A::B { class C; }. A name without
    // one is declared globally.
    const std::size_t split = name.rfind("::");
    if (split == std::string::npos) return Declare(out, "", "class " + name + ";");
    Declare(out, name.substr(0, split), "class " + name.substr(split + 2) + ";");
}

void WriteRecord(Source& out, const Component& component) {
    // Ammo with an int field called value gives struct AmmoComponent { int value; }; on one line.
    Declare(out, component.space,
            "struct " + component.name + "Component {" + ForFields(component, " $type$ $member$;") + " };");
}

void WriteInterface(Source& out, const Context& context, const Component& component, const Event& event) {
    const std::string values = event.isRemoved ? "" : ForFields(component, ", $parameterType$ $field$");
    out.Write(R"(

class I$Event$Listener {
public:
    virtual void On$Event$($Context$Entity& entity$values$) = 0;

protected:
    ~I$Event$Listener() = default;
};
struct $Event$ListenerComponent;
)",
              NamesOf(context) + Names{{"Event", event.name}, {"values", values}});
}

}  // namespace

// Hardly anybody reads a listener component, and its list is slow to compile, so these have a header of their own.
void WriteRecords(const ComponentList& list, Output& output) {
    Source& out = output.components;
    out.Write("#pragma once\n\n#include \"generated/value_types.h\"\n\n");
    output.listenerComponents.Write("#pragma once\n\n#include \"generated/components.h\"\n\n");
    for (const Context& context : list.contexts) DeclareClass(out, context.name + "Entity");
    for (const std::string& name : list.objectClasses) DeclareClass(out, name);

    std::set<std::string> written;
    for (const Context& context : list.contexts) {
        for (const Component& component : context.components) {
            // A component listed in several contexts shares one record, and a second definition
            // would not compile. The first occurrence also decides which header the record goes
            // to.
            if (!written.insert(component.Record()).second) continue;
            WriteRecord(component.isListener ? output.listenerComponents : out, component);
        }
    }
    for (const Context& context : list.contexts) {
        for (const Component& component : context.components) {
            // Interfaces are not checked for repeats as records are, so an event's name must be
            // unique across contexts.
            for (const Event& event : component.events) WriteInterface(out, context, component, event);
        }
    }
}

}  // namespace Generator
