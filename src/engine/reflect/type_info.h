#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/reflect/node.h"

namespace Engine {

class Container;
class CopyMap;
class ReadContext;
class Reflected;
struct TypeInfo;

struct EnumValue {
    std::string_view name;
    int value = 0;
};

/// What can be done with a field's value without knowing its C++ type.
struct ValueType {
    const std::type_info& id;
    /// Reads over the present value: a nested record keeps the fields that the node leaves out.
    void (*read)(void* value, const Node& node, ReadContext& context);
    /// References and wired calls are written as null.
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
    /// True for a null reference, an empty text and an empty list.
    bool (*isEmpty)(const void* value);
    /// The description of a nested record, else null.
    const TypeInfo& (*record)();
    /// The names of an enumeration, else null.
    std::span<const EnumValue> (*enumeration)();
};

/// A field that designers set.
struct FieldInfo {
    /// An annotation for editing tools.
    struct Annotation {
        std::string name;
        std::string argument;
    };
    struct Limit {
        double value = 0;
        bool inclusive = true;
    };

    // Limits hold for a number and for each number of a vector or a list.
    FieldInfo& Above(double limit);
    FieldInfo& AtLeast(double limit);
    FieldInfo& AtMost(double limit);
    FieldInfo& Range(double least, double most) { return AtLeast(least).AtMost(most); }
    /// Content must not leave the reference null or the text or list empty.
    FieldInfo& Required();
    FieldInfo& Tooltip(std::string text);
    FieldInfo& Mark(std::string mark, std::string argument = {});

    const Annotation* FindMark(std::string_view mark) const;
    /// Reads the field of `object`, within its limits.
    void Read(void* object, const Node& node, ReadContext& context) const;

    std::string name;
    const ValueType* type = nullptr;
    std::function<void*(void* object)> address;
    std::optional<Limit> min;
    std::optional<Limit> max;
    bool required = false;
    std::string tooltip;
    std::vector<Annotation> marks;
};

/// A member function that messages and wired calls reach by name.
struct MethodInfo {
    using Call = std::function<void(void* object)>;

    std::string name;
    /// Set for a method with an argument: reads it and gives a call that passes it.
    std::function<Call(const Node& argument, ReadContext& context)> bind;
    /// Set for a method without an argument.
    Call call;
};

/// How an injected member wants its dependency.
struct InjectionOptions {
    std::string id;
    bool optional = false;
};

/// A field that the container fills, or a method that it calls.
struct InjectionInfo {
    InjectionInfo& Id(std::string id);
    /// Left null when nothing is bound.
    InjectionInfo& Optional();

    std::function<void(void* object, Container& container, const InjectionOptions& options)> inject;
    bool isMethod = false;
    InjectionOptions options;
};

/// Everything that a class says about itself. Objects are passed as the address of that very class.
struct TypeInfo {
    const FieldInfo* FindField(std::string_view field) const;
    const FieldInfo& RequireField(const Node& key) const;
    const MethodInfo* FindMethod(std::string_view method) const;

    /// A new object of this class; null when it is no Kind or cannot be made.
    template <class Kind>
    std::unique_ptr<Kind> CreateAs() const;

    void ReadFields(void* object, const Node& node, ReadContext& context) const;
    Node WriteFields(const void* object) const;
    void CopyFields(void* to, const void* from, const CopyMap& copies) const;
    /// Throws a ContentError at `where` when a required field is empty or a check fails.
    void Validate(const void* object, const Location& where, std::string_view subject = {}) const;

    const std::type_info* id = nullptr;
    const std::type_info* pointerId = nullptr;
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<InjectionInfo> injections;
    std::vector<std::function<void(const void* object)>> checks;

    /// Makes a component or a record.
    std::unique_ptr<Reflected> (*create)() = nullptr;
    /// Makes an object from a constructor whose arguments the container supplies.
    std::shared_ptr<void> (*construct)(Container& container) = nullptr;

    int executionOrder = 0;
    std::uint8_t frameCallbacks = 0;  ///< which of a behaviour's repeated callbacks the class overrides
    std::uint8_t touchCallbacks = 0;  ///< which of a behaviour's callbacks of touches and joints the class overrides

    /// Set for a record that has a file format of its own.
    std::string fileExtension;
    std::function<void(void* object, std::string_view bytes)> decode;
};

/// Adds what a base class describes to the description of a class derived from it.
void AppendBase(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void* object));

/// A described object of any class.
struct ObjectView {
    void* address = nullptr;
    const TypeInfo* type = nullptr;
};

/// Base of the objects that know their own description: components and records.
class Reflected : public Referable {
public:
    /// Throws for an object that was not made by `Create<T>()`, from content or by `SceneObject::Add`.
    const TypeInfo& Type() const;
    ObjectView View() { return {dynamic_cast<void*>(this), &Type()}; }

private:
    template <class>
    friend class Description;

    const TypeInfo* _type = nullptr;
};

template <class Kind>
std::unique_ptr<Kind> TypeInfo::CreateAs() const {
    std::unique_ptr<Reflected> made = create ? create() : nullptr;
    return std::unique_ptr<Kind>(dynamic_cast<Kind*>(made.get()) ? static_cast<Kind*>(made.release()) : nullptr);
}

}  // namespace Engine
