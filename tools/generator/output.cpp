/*
 * Turns patterns with $name$ marks into text. Source::Write and ForFields both go through Fill,
 * while the NamesOf overloads and operator+ build the lists of values it looks up. A value goes in
 * as it stands and is not scanned again, so a pattern has to be expanded before its result serves
 * as a value in another one.
 */
#include "generator/output.h"

#include <algorithm>

namespace Generator {
namespace {

std::string Fill(std::string_view pattern, const Names& names) {
    std::string text;
    for (std::size_t open = 0; (open = pattern.find('$')) != std::string_view::npos;) {
        const std::size_t close = pattern.find('$', open + 1);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        // The first match wins, so in a sum of lists the left one's value hides a later duplicate.
        const auto found = std::ranges::find(names, name, &Names::value_type::first);
        if (found == names.end()) throw Engine::Error("a pattern uses the unknown name '{}'", name);
        text.append(pattern.substr(0, open)).append(found->second);
        pattern.remove_prefix(close + 1);
    }
    return text.append(pattern);
}

}  // namespace

void Source::Write(std::string_view pattern, const Names& names) {
    // This lets a raw string start on the line below its opening. A pattern that opens with two
    // breaks keeps one, which leaves an empty line after finished text.
    if (pattern.starts_with('\n')) pattern.remove_prefix(1);
    _text += Fill(pattern, names);
}

Names NamesOf(const Context& context) {
    return {{"Context", context.name}, {"context", LowerFirst(context.name)}};
}

// For component Ammo in context Game, index becomes GameComponentsLookup::Ammo. A field called
// value with parameter type int makes parameters "int newValue" and arguments "newValue".
Names NamesOf(const Context& context, const Component& component) {
    return NamesOf(context) + Names{{"Name", component.name},
                                    {"name", LowerFirst(component.name)},
                                    {"flag", component.prefix + component.name},
                                    {"Record", component.Record()},
                                    {"index", context.name + "ComponentsLookup::" + component.name},
                                    {"parameters", ForFields(component, "$parameterType$ new$Field$", ", ")},
                                    {"arguments", ForFields(component, "new$Field$", ", ")}};
}

Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::string ForFields(const Component& component, std::string_view pattern, std::string_view separator) {
    std::string text;
    for (const Field& field : component.fields) {
        if (!text.empty()) text += separator;
        text += Fill(pattern, {{"Field", UpperFirst(field.name)},
                               {"field", LowerFirst(field.name)},
                               {"member", field.name},
                               {"type", field.type},
                               {"parameterType", field.parameterType}});
    }
    return text;
}

}  // namespace Generator
