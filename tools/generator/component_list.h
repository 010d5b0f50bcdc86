#pragma once

#include <string>
#include <vector>

#include "engine/reflect/node.h"

namespace Generator {

struct Field {
    bool operator==(const Field&) const = default;

    std::string name;
    std::string type;
    std::string parameterType;
};

struct Event {
    /// "AnyPausedRemoved", which the listener component, its interface and method and the event system are named after.
    std::string name;
    bool isAny = false;
    bool isRemoved = false;
};

struct Component {
    bool IsFlag() const { return fields.empty(); }
    /// The record's class with its namespace.
    std::string Record() const;

    std::string name;
    std::string space = "Pevrane";
    std::string prefix = "is";
    std::vector<Field> fields;
    std::vector<Event> events;  ///< in the order in which their systems run
    std::string index;          ///< "Primary", "Multi" or empty
    bool isUnique = false;
    bool isListener = false;
};

struct Cleanup {
    std::string component;
    std::string action;  ///< "Remove" or "Destroy"
};

struct Context {
    std::string name;
    std::vector<Component> components;  ///< by index, listener components included
    std::vector<Cleanup> cleanups;
};

struct ComponentList {
    std::vector<std::string> objectClasses;  ///< with their namespaces
    std::vector<Context> contexts;
};

/// Throws a ContentError at the first mistake.
ComponentList ReadComponentList(const Engine::Node& root);

std::string LowerFirst(std::string name);
std::string UpperFirst(std::string name);

}  // namespace Generator
