/*
 * Reads, writes, copies and validates the fields of described objects through stored functions,
 * without knowing their C++ types. AppendBase merges a base's description into a derived one and
 * wraps its functions so that they accept the derived object's address. The registry at the end
 * maps class names to descriptions that it does not own.
 */
#include "engine/reflect/type_info.h"

#include <fmt/format.h>

#include "engine/reflect/type_registry.h"

namespace Engine {
namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

// Descends through lists, so AtLeast(0) refuses the node [1, -2] at the -2. Above(0) would refuse
// 0 as well. Maps and null pass unchecked.
void CheckLimits(const FieldInfo& field, const Node& node) {
    if (node.IsList()) {
        for (const Node& item : node.Items()) CheckLimits(field, item);
    }
    if (!node.IsScalar()) return;

    // Limits are often written as floats, and 0.1 must not count as less than 0.1f.
    const auto number = static_cast<float>(node.AsNumber());
    if (field.min) {
        const auto least = static_cast<float>(field.min->value);
        if (number < least || (number == least && !field.min->inclusive)) {
            node.Expected(
                fmt::format("{} to be {} {}", field.name, field.min->inclusive ? "at least" : "above", least));
        }
    }
    if (field.max && number > static_cast<float>(field.max->value)) {
        node.Expected(fmt::format("{} to be at most {}", field.name, static_cast<float>(field.max->value)));
    }
}

const void* AddressIn(const void* object, const FieldInfo& field) {
    return field.address(const_cast<void*>(object));
}

/// The same function, taking the address of a derived object.
template <class Result, class Object, class... Args>
std::function<Result(Object*, Args...)> OnDerived(std::function<Result(Object*, Args...)> function,
                                                  void* (*toBase)(void*)) {
    // An empty function must stay empty: a wrapper around it would look set and then throw when
    // called.
    if (!function) return {};
    return [function = std::move(function), toBase](Object* object, Args... args) {
        return function(toBase(const_cast<void*>(static_cast<const void*>(object))), args...);
    };
}

}  // namespace

FieldInfo& FieldInfo::Above(double limit) {
    min = Limit{limit, false};
    return *this;
}

FieldInfo& FieldInfo::AtLeast(double limit) {
    min = Limit{limit};
    return *this;
}

FieldInfo& FieldInfo::AtMost(double limit) {
    max = Limit{limit};
    return *this;
}

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

FieldInfo& FieldInfo::Tooltip(std::string text) {
    tooltip = std::move(text);
    return *this;
}

FieldInfo& FieldInfo::Mark(std::string mark, std::string argument) {
    marks.push_back({std::move(mark), std::move(argument)});
    return *this;
}

const FieldInfo::Annotation* FieldInfo::FindMark(std::string_view mark) const {
    return FindNamed(marks, mark);
}

void FieldInfo::Read(void* object, const Node& node, ReadContext& context) const {
    // Limits are checked before the read, so a value out of range leaves the field as it was.
    if (min || max) CheckLimits(*this, node);
    type->read(address(object), node, context);
}

InjectionInfo& InjectionInfo::Id(std::string id) {
    options.id = std::move(id);
    return *this;
}

InjectionInfo& InjectionInfo::Optional() {
    options.optional = true;
    return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    return FindNamed(fields, field);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    return FindNamed(methods, method);
}

void TypeInfo::ReadFields(void* object, const Node& node, ReadContext& context) const {
    // Fields that the node leaves out keep their values. Reading goes key by key, so after an
    // error the earlier keys have already been stored.
    for (const auto& [key, value] : node.Entries()) RequireField(key).Read(object, value, context);
}

// An unknown key throws with the choices: for a class Door with the fields speed and angle, the
// key sped gives "expected a field of Door (speed, angle), found 'sped'".
const FieldInfo& TypeInfo::RequireField(const Node& key) const {
    if (const FieldInfo* field = FindField(key.AsText())) return *field;
    std::vector<std::string_view> names;
    for (const FieldInfo& field : fields) names.push_back(field.name);
    key.Expected(names.empty() ? fmt::format("no fields for {}", name)
                               : fmt::format("a field of {} ({})", name, fmt::join(names, ", ")));
}

Node TypeInfo::WriteFields(const void* object) const {
    Node map(Node::Kind::Map);
    for (const FieldInfo& field : fields)
        map.Insert(Node::Text(field.name), field.type->write(AddressIn(object, field)));
    return map;
}

void TypeInfo::CopyFields(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) field.type->copy(field.address(to), AddressIn(from, field), copies);
}

void TypeInfo::Validate(const void* object, const Location& where, std::string_view subject) const {
    if (subject.empty()) subject = name;
    for (const FieldInfo& field : fields) {
        const void* value = AddressIn(object, field);
        if (field.required && field.type->isEmpty(value)) {
            throw ContentError(where, "{}: expected a value for {}", subject, field.name);
        }
        // A nested record is validated under the outer subject, and its checks run before those of
        // the outer object.
        if (field.type->record) field.type->record().Validate(value, where, subject);
    }
    for (const auto& check : checks) Locating(where, subject, [&] { check(object); });
}

// Works on copies, so the base's description stays unchanged. The conversion is needed because a
// base may lie at another offset than the derived object. Wrappers nest: for C derived from B
// derived from A, a field of A takes the address from C to B, then from B to A. The name, the
// create and construct functions and the file format are not passed on.
void AppendBase(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void* object)) {
    for (FieldInfo field : base.fields) {
        field.address = OnDerived(field.address, toBase);
        derived.fields.push_back(std::move(field));
    }
    for (MethodInfo method : base.methods) {
        method.call = OnDerived(method.call, toBase);
        if (method.bind) {
            // bind receives no object, so the address is converted in the call that it returns.
            method.bind = [bind = method.bind, toBase](const Node& argument, ReadContext& context) {
                return OnDerived(bind(argument, context), toBase);
            };
        }
        derived.methods.push_back(std::move(method));
    }
    for (InjectionInfo injection : base.injections) {
        injection.inject = OnDerived(injection.inject, toBase);
        derived.injections.push_back(std::move(injection));
    }
    for (const auto& check : base.checks) derived.checks.push_back(OnDerived(check, toBase));
    // An order of 0 counts as unset: a base with -100 gives the derived class -100, and of several
    // bases the first with a nonzero order wins.
    if (derived.executionOrder == 0) derived.executionOrder = base.executionOrder;
}

const TypeInfo& Reflected::Type() const {
    // The create function sets the pointer after the constructor has run, so a call from within
    // the constructor throws as well.
    if (!_type) throw Error("this {} was not made from its description", NameOf(typeid(*this)));
    return *_type;
}

void TypeRegistry::Add(const TypeInfo& type) {
    const auto [entry, added] = _types.emplace(type.name, &type);
    // Adding the same class again changes nothing, since TypeOf gives one object per class. The
    // map keeps the address, so a description must outlive the registry.
    if (!added && entry->second != &type) throw Error("two classes are registered as {}", type.name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

}  // namespace Engine
