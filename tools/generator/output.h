#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/component_list.h"

namespace Generator {

/// What stands for each `$name$` of a pattern.
using Names = std::vector<std::pair<std::string_view, std::string>>;

/// The text of one generated file.
class Source {
public:
    /// Appends the pattern with its names filled in. A line break at its very start is left out.
    void Write(std::string_view pattern, const Names& names = {});
    const std::string& Text() const { return _text; }

private:
    std::string _text = "// Generated from components.yaml. Change that list, not this file.\n";
};

struct Output {
    Source components;
    Source listenerComponents;
    Source contextsHeader;
    Source contextsSource;
    Source systemsHeader;
    Source systemsSource;
};

/// Context and context (the member of Contexts).
Names NamesOf(const Context& context);
/// Those, and Name, name, flag, Record, index, parameters and arguments (of Add and Replace).
Names NamesOf(const Context& context, const Component& component);
Names operator+(Names names, const Names& more);

/// The pattern once for each field, with Field, field, member, type and parameterType filled in.
std::string ForFields(const Component& component, std::string_view pattern, std::string_view separator = "");

void WriteRecords(const ComponentList& list, Output& output);
void WriteContexts(const ComponentList& list, Output& output);
void WriteSystems(const ComponentList& list, Output& output);

}  // namespace Generator
