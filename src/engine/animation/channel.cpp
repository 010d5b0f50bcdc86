/*
 * Turns the text that names an animated property into a Channel, and carries its values between
 * text, scene fields and the four floats that blending works on. Channel::Read settles the kind,
 * the field path and the width; ReadValue, Load and Store then go by that width. Locate supplies
 * the address that Load and Store expect, and serves field channels alone. Names that match
 * nothing end in an error that points at the content.
 */
#include "engine/animation/channel.h"

#include <cstring>

#include "engine/animation/sides.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// The 0 for a bool is what IsSwitch tests for. A type with no width here cannot be animated.
std::optional<int> WidthOf(const std::type_info& type) {
    if (type == typeid(bool)) return 0;
    if (type == typeid(float) || type == typeid(int)) return 1;
    if (type == typeid(Vector2)) return 2;
    if (type == typeid(Vector3)) return 3;
    if (type == typeid(Vector4) || type == typeid(Color)) return 4;
    return std::nullopt;
}

// Splits off the text before the first dot and leaves the rest in `path`: `Lamp.glow.x` gives
// `Lamp` and leaves `glow.x`. No dot follows the last word, so the min keeps the removal from
// running past the end.
std::string_view TakeWord(std::string_view& path) {
    const std::string_view word = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(word.size() + 1, path.size()));
    return word;
}

void ReadFieldPath(Channel& channel, const Node& property, const TypeRegistry& types) {
    std::string_view path = property.AsText();
    channel.component = types.Find(TakeWord(path));
    if (!channel.component || path.empty()) property.Expected("move, turn, scale, active or Component.field");
    for (const TypeInfo* owner = channel.component; !path.empty();) {
        // A field that is not a record leaves `owner` null, so a path that goes on below a plain
        // number ends in the error here.
        const FieldInfo* field = owner ? owner->FindField(TakeWord(path)) : nullptr;
        if (!field) property.Expected(fmt::format("a field of {}", channel.component->name));
        channel.fields.push_back(field);
        owner = field->type->record ? &field->type->record() : nullptr;
    }
    const std::optional<int> width = WidthOf(channel.fields.back()->type->id);
    if (!width) property.Expected("a field that holds a number, a vector, a colour or a truth");
    channel.width = *width;
}

// A margin of exactly 0 puts the number on the limit, which passes only when inclusive: with an
// exclusive minimum of 0, 0 fails and 0.01 passes. The limits are narrowed to float so that they
// are compared at the precision of the number.
bool IsWithinLimits(const FieldInfo& field, float number) {
    const auto passes = [](double margin, bool inclusive) { return margin > 0 || (inclusive && margin == 0); };
    return (!field.min || passes(number - static_cast<float>(field.min->value), field.min->inclusive)) &&
           (!field.max || passes(static_cast<float>(field.max->value) - number, field.max->inclusive));
}

}  // namespace

Channel Channel::Read(const Node& object, const Node& property, const TypeRegistry& types) {
    Channel channel;
    channel.object = object.AsText();
    channel.where = object.Where();
    const std::string& name = property.AsText();
    // `turn` needs no branch of its own, because a new Channel already has that kind, and a width
    // of 3 that move and scale keep as well.
    if (name == "move") {
        channel.kind = Kind::Move;
    } else if (name == "scale") {
        channel.kind = Kind::Scale;
    } else if (name == "active") {
        channel.kind = Kind::Active;
        channel.width = 0;
    } else if (name != "turn") {
        channel.kind = Kind::Field;
        ReadFieldPath(channel, property, types);
    }
    return channel;
}

Vector4 Channel::ReadValue(const Node& node) const {
    ReadContext context;
    if (IsSwitch()) return Vector4(node.AsBool() ? 1 : 0);
    if (IsOfTransform()) return {ReadAs<Vector3>(node, context), 0};

    const FieldInfo& field = *fields.back();
    // The reader writes the field's own type, so the buffer has the size and alignment of the
    // largest one, Vector4. Load then turns the bytes into floats.
    alignas(Vector4) std::byte storage[sizeof(Vector4)]{};
    field.type->read(storage, node, context);
    const Vector4 value = Load(storage);
    for (int i = 0; i < width; ++i) {
        if (!IsWithinLimits(field, value[i])) node.Expected(fmt::format("a value within the limits of {}", field.name));
    }
    return value;
}

Channel Channel::Mirrored() const {
    Channel mirrored = *this;
    mirrored.object = OtherSide(object);
    return mirrored;
}

Vector4 Channel::Mirrored(Vector4 value) const {
    if (kind == Kind::Move) return value * Vector4(mirrorPosition, 1);
    if (kind == Kind::Turn) return value * Vector4(mirrorTurn, 1);
    return value;
}

std::pair<Lifetime, void*> Channel::Locate(const SceneObject& target) const {
    for (const auto& candidate : target.Components()) {
        // Types are compared by address, so only a component of exactly this type matches, and the
        // first one wins. The object's own transform is passed over.
        if (candidate.get() == &target.GetTransform() || &candidate->Type() != component) continue;
        void* address = candidate->View().address;
        for (const FieldInfo* field : fields) address = field->address(address);
        return {candidate->GetLifetime(), address};
    }
    throw ContentError(where, "{} has no {} to animate", target.Path(), component->name);
}

// Unless the channel is a switch, `fields` must not be empty, since the last field's type decides
// how the bytes are read. Numbers beyond `width` stay 0.
Vector4 Channel::Load(const void* field) const {
    if (IsSwitch()) return Vector4(*static_cast<const bool*>(field) ? 1 : 0);
    if (fields.back()->type->id == typeid(int)) return Vector4(static_cast<float>(*static_cast<const int*>(field)));
    Vector4 value(0);
    std::memcpy(&value.x, field, width * sizeof(float));
    return value;
}

// Blending leaves fractions, so a truth holds from 0.5 upwards and an int takes the nearest whole
// number: 2.4 is stored as 2, and 2.5 as 3.
void Channel::Store(void* field, Vector4 value) const {
    if (IsSwitch()) {
        *static_cast<bool*>(field) = value.x >= 0.5f;
    } else if (fields.back()->type->id == typeid(int)) {
        *static_cast<int*>(field) = static_cast<int>(std::lround(value.x));
    } else {
        std::memcpy(field, &value.x, width * sizeof(float));
    }
}

SceneObject& FindAnimated(const SceneObject& root, std::string_view name, const Location& where) {
    Transform& top = root.GetTransform();
    const bool isPath = name == "." || name.find('/') != std::string_view::npos;
    const Transform* found = isPath ? top.FindChild(name) : top.FindDescendant(name);
    if (!found) throw ContentError(where, "there is no '{}' below {}", name, root.Path());
    return found->Object();
}

}  // namespace Engine
