#pragma once

#include "engine/reflect/type_registry.h"

namespace Engine {

class SceneObject;

/// One thing that a clip changes on one object. Every kind of value travels as four numbers.
struct Channel {
    /// Move, Turn and Scale act on top of the pose in which the object was found.
    enum class Kind { Move, Turn, Scale, Active, Field };

    /// `property` is `move`, `turn`, `scale`, `active` or `Component.field`.
    static Channel Read(const Node& object, const Node& property, const TypeRegistry& types);

    bool IsOfTransform() const { return kind == Kind::Move || kind == Kind::Turn || kind == Kind::Scale; }
    /// Whether its values are truths, which switch at their keys.
    bool IsSwitch() const { return width == 0; }
    /// A turn is read as Euler angles.
    Vector4 ReadValue(const Node& node) const;

    /// The same channel on the other side of the body: `HandL` for `HandR`.
    Channel Mirrored() const;
    Vector4 Mirrored(Vector4 value) const;

    /// For a field's channel: where the field is on the object. Throws when the object lacks the component.
    std::pair<Lifetime, void*> Locate(const SceneObject& target) const;
    Vector4 Load(const void* field) const;
    void Store(void* field, Vector4 value) const;

    bool operator==(const Channel& other) const {
        return object == other.object && kind == other.kind && fields == other.fields;
    }

    std::string object;
    Kind kind = Kind::Turn;
    const TypeInfo* component = nullptr;
    std::vector<const FieldInfo*> fields;  ///< down through nested records
    int width = 3;                         ///< how many numbers the value has; 0 for a truth
    Location where;
};

inline Vector4 Packed(Quaternion turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}
inline Quaternion UnpackedTurn(Vector4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// Blends two values of a channel. Turns, which are quaternions here, take the short way round.
inline Vector4 Mix(Channel::Kind kind, const Vector4& from, const Vector4& to, float share) {
    if (kind != Channel::Kind::Turn) return LerpUnclamped(from, to, share);
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, share));
}

/// The object that a clip or a mask names: "." for `root`, a path from it, or a name at any depth below it.
SceneObject& FindAnimated(const SceneObject& root, std::string_view name, const Location& where);

}  // namespace Engine
