#pragma once

#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/layer.h"
#include "engine/math/quaternion.h"
#include "engine/reflect/type_info.h"

namespace Engine {

template <class T>
class Description;

template <class T>
const TypeInfo& TypeOf();

/// What a Ref field can hold.
struct ReferenceKind {
    const std::type_info& id;
    bool isRecord;
    /// The description by which a record written in place is read; null for other kinds.
    const TypeInfo& (*record)();
    bool (*accepts)(const Referable& candidate);
};

/// Resolves the names in a content file. This base has nothing to refer to, which suits JSON and typed-in text.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Never null.
    virtual Referable* Resolve(const Node& reference, const ReferenceKind& kind);
    virtual Layer FindLayer(const Node& name);
};

/// Takes each object and component of a copied hierarchy to its copy.
class CopyMap {
public:
    void Add(const Referable& original, Referable& copy) { _copies.emplace(original.GetLifetime().Key(), &copy); }

    /// A reference to something outside the hierarchy stays as it is.
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        const auto found = _copies.find(original.GetLifetime().Key());
        if (found == _copies.end()) return original;
        return {dynamic_cast<T*>(found->second), found->second->GetLifetime()};
    }

private:
    std::unordered_map<std::uint64_t, Referable*> _copies;
};

/// How values of T are read and written. A specialisation has `Read`, and `Write` unless its values are never stored.
/// One whose values hold references to scene objects has `Copy` as well.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Node& node, ReadContext& context) {
    Codec<T>::Read(value, node, context);
}

template <class T>
T ReadAs(const Node& node, ReadContext& context) {
    T value{};
    ReadValue(value, node, context);
    return value;
}

template <class T>
Node WriteValue([[maybe_unused]] const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        return Node();
    }
}

template <class T>
void CopyValue(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

/// The codec of the engine's own value types:
///   vectors `[1, 2, 3]`, or one number for all; a Quaternion as Euler angles; a Color `FF8F2E` or `FF8F2E80`;
///   a Curve as one number, as `[time, value]` points (smooth), as `{linear: points}` or as
///   `[time, value, slopeIn, slopeOut]` keys; a Gradient as one colour or as `[time, colour]` stops;
///   a Layer by name; a LayerMask as a list of names, `all` or `{except: names}`; a Node as it stands.
template <class T>
struct BuiltInCodec {
    static void Read(T& value, const Node& node, ReadContext& context);
    static Node Write(const T& value);
};

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <OneOf<bool, float, double, std::string, Vector2, Vector3, Vector4, Quaternion, Color, Curve, Gradient, Layer,
                LayerMask, Node>
              T>
struct Codec<T> : BuiltInCodec<T> {};

template <OneOf<int, unsigned, long, long long, std::uint8_t, std::uint16_t> T>
struct Codec<T> {
    static void Read(T& value, const Node& node, ReadContext&) {
        const long long number = node.AsInteger();
        if (!std::in_range<T>(number)) {
            node.Expected(fmt::format("a whole number from {} to {}", std::numeric_limits<T>::min(),
                                      std::numeric_limits<T>::max()));
        }
        value = static_cast<T>(number);
    }
    static Node Write(T value) { return Node::Literal(std::to_string(value)); }
};

/// Names an enumeration's values. Write `void Describe(EnumDescription<E>&)` beside the enumeration.
template <class E>
class EnumDescription {
public:
    /// Names the values 0, 1, 2 and so on.
    void Values(std::initializer_list<std::string_view> names) {
        int value = 0;
        for (const std::string_view name : names) _values.push_back({name, value++});
    }
    void Value(std::string_view name, E value) { _values.push_back({name, static_cast<int>(value)}); }

    static std::span<const EnumValue> All() {
        static const std::vector<EnumValue> values = [] {
            EnumDescription description;
            Describe(description);
            return description._values;
        }();
        return values;
    }

private:
    std::vector<EnumValue> _values;
};

int ReadEnum(std::span<const EnumValue> values, const Node& node);

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumValue& named : EnumDescription<E>::All()) {
        if (named.value == static_cast<int>(value)) return named.name;
    }
    return {};
}

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Node& node, ReadContext&) {
        value = static_cast<E>(ReadEnum(EnumDescription<E>::All(), node));
    }
    static Node Write(E value) { return Node::Text(std::string(EnumName(value))); }
};

template <class T>
concept Described = requires {
    &T::Describe;
};

/// A nested record: a map of its fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Node& node, ReadContext& context) {
        TypeOf<T>().ReadFields(&value, node, context);
        TypeOf<T>().Validate(&value, node.Where());
    }
    static Node Write(const T& value) { return TypeOf<T>().WriteFields(&value); }
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        TypeOf<T>().CopyFields(&to, &from, copies);
    }
};

class Record;

/// A record or template by its path, or a record written in place; a scene object or component by the object's path,
/// with `:Type` after it to choose among components; `~` for none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, ReadContext& context) {
        ReferenceKind kind{typeid(T), std::is_base_of_v<Record, T>, nullptr,
                           [](const Referable& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }};
        if constexpr (std::is_base_of_v<Record, T>) kind.record = &TypeOf<std::remove_const_t<T>>;
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(context.Resolve(node, kind));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) { to = copies.Map(from); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, ReadContext& context) {
        if (node.IsNull()) return value.reset();
        ReadValue(value ? *value : value.emplace(), node, context);
    }
    static Node Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Node(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        CopyValue(to.emplace(), *from, copies);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Node& node, ReadContext& context) {
        std::vector<T> items;
        for (const Node& item : node.Items()) items.push_back(ReadAs<T>(item, context));
        value = std::move(items);
    }
    static Node Write(const std::vector<T>& value) {
        Node list(Node::Kind::List);
        for (const T& item : value) list.Append(WriteValue(item));
        return list;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& original : from) {
            T item{};
            CopyValue(item, original, copies);
            to.push_back(std::move(item));
        }
    }
};

/// Keys are texts, whole numbers or enumerations. Reading adds to the entries that are there.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Map& value, const Node& node, ReadContext& context) {
        for (const auto& [key, item] : node.Entries()) ReadValue(value[ReadAs<Key>(key, context)], item, context);
    }
    static Node Write(const Map& value) {
        Node map(Node::Kind::Map);
        for (const auto& [key, item] : value) map.Insert(WriteValue(key), WriteValue(item));
        return map;
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, item] : from) CopyValue(to[key], item, copies);
    }
};

template <class T>
bool IsEmptyValue([[maybe_unused]] const T& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (requires { value.Get(); }) {
        return !value;
    } else {
        return false;
    }
}

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType type = [] {
        ValueType made{
            .id = typeid(T),
            .read = [](void* value, const Node& node,
                       ReadContext& context) { ReadValue(*static_cast<T*>(value), node, context); },
            .write = [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
            .copy =
                [](void* to, const void* from, const CopyMap& copies) {
                    CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
                },
            .isEmpty = [](const void* value) { return IsEmptyValue(*static_cast<const T*>(value)); },
        };
        if constexpr (Described<T>) made.record = &TypeOf<T>;
        if constexpr (std::is_enum_v<T>) made.enumeration = &EnumDescription<T>::All;
        return made;
    }();
    return type;
}

}  // namespace Engine
