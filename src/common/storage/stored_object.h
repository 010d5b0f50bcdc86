#pragma once

#include <any>
#include <cmath>
#include <optional>

#include "engine/reflect/description.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// The form in which an object is written to the platform's store.
struct ObjectEntry {
    static void Describe(Description<ObjectEntry>& type);

    std::string type;
    std::string json;
};

/// A number, a text, a list or a described class. One that was read from the store stays boxed until somebody names
/// its type by asking for it.
class StoredObject {
public:
    template <class T>
    static StoredObject Of(T value) {
        return {std::move(value), NameOf(typeid(T)),
                [](const std::any& held) { return WriteValue(std::any_cast<const T&>(held)); }};
    }
    /// Throws when the text is not that of a boxed object.
    static StoredObject UnboxObject(std::string_view boxJson);
    /// Throws for a value that JSON cannot hold.
    std::string BoxObject() const;

    template <class T>
    bool Is() const {
        return _type == NameOf(typeid(T));
    }

    /// Numbers, truth values and texts convert to one another. Nothing when the value will not become a T.
    template <class T>
    std::optional<T> As() const try {
        if (const T* held = std::any_cast<T>(&_value)) return *held;
        ReadContext context;
        if (Is<T>()) return ReadAs<T>(ToNode(), context);
        if constexpr (std::same_as<T, std::string>) return ToNode().AsText();
        if constexpr (std::same_as<T, bool>) {
            return ToNumber() != 0;
        } else if constexpr (std::is_arithmetic_v<T>) {
            const double number = std::is_integral_v<T> ? std::nearbyint(ToNumber()) : ToNumber();
            return ReadAs<T>(Node::Literal(fmt::format("{}", number)), context);
        }
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }

private:
    using Writer = Node (*)(const std::any& value);

    StoredObject(std::any value, std::string type, Writer write)
        : _value(std::move(value)), _type(std::move(type)), _write(write) {}

    Node ToNode() const { return _write(_value); }
    double ToNumber() const;

    std::any _value;
    std::string _type;
    Writer _write;
};

}  // namespace Pevrane::Common
