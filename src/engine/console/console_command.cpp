/*
 * Tells the person at the console what a command takes: its usage line, and the values that can
 * complete each parameter. Both draw on the parameter's reflected type, but offered choices affect
 * only the completions.
 */
#include "engine/console/console_command.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Empty for a type whose values have no names.
std::vector<std::string> NamedValues(const ValueType& type) {
    if (type.id == typeid(bool)) return {"false", "true"};
    std::vector<std::string> names;
    if (type.enumeration) {
        for (const EnumValue& value : type.enumeration()) names.emplace_back(value.name);
    }
    return names;
}

// Named values come first, so a truth value reads "false|true". A type without a description of
// its own is shown by its name.
std::string Expectation(const ValueType& type) {
    if (const auto names = NamedValues(type); !names.empty()) return fmt::to_string(fmt::join(names, "|"));
    if (type.id == typeid(int)) return "whole number";
    if (type.id == typeid(float)) return "number";
    return type.id == typeid(std::string) ? "text" : NameOf(type.id);
}

}  // namespace

// Throws for a parameter that does not exist, so a misspelt name shows up at registration. Returns
// the command so that calls can be chained.
ConsoleCommand& ConsoleCommand::Offer(std::string_view parameter, Choices choices) {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    if (found == parameters.end()) throw Error("the command {} has no parameter '{}'", name, parameter);
    found->choices = std::move(choices);
    return *this;
}

std::string ConsoleCommand::Usage() const {
    std::string usage = name;
    for (const Parameter& parameter : parameters) {
        usage += fmt::format(" <{}: {}>", parameter.name, Expectation(*parameter.type));
    }
    return usage;
}

std::vector<std::string> ConsoleCommand::ChoicesOf(std::size_t parameter) const {
    // Completion asks with an index past the end once more words are typed than there are
    // parameters.
    if (parameter >= parameters.size()) return {};
    const Parameter& asked = parameters[parameter];
    return asked.choices ? asked.choices() : NamedValues(*asked.type);
}

}  // namespace Engine
