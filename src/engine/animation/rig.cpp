/*
 * Binds channels to scene objects and converts between the objects' state and channel values.
 * Move, Turn and Scale are relative to what the constructor found, as an offset, a rotation and a
 * factor, while Active and Field are absolute. Targets keep the order of the channels, so an index
 * means the same channel in Read, Write, Rest and Within.
 */
#include "engine/animation/rig.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Kind = Channel::Kind;

// Found 2 and now 3 gives 1.5, which Write multiplies back to 3. An axis found at 0 gets 1, since
// a division would give infinity or NaN and no factor could move it from 0 anyway.
Vector4 ScaleRatio(Vector3 scale, Vector4 found) {
    Vector4 ratio(1);
    for (int axis = 0; axis < 3; ++axis) ratio[axis] = found[axis] == 0 ? 1 : scale[axis] / found[axis];
    return ratio;
}

}  // namespace

Rig::Rig(const SceneObject& root, std::span<const Channel> channels) : _rest(channels.size()) {
    for (const Channel& channel : channels) {
        SceneObject& object = FindAnimated(root, channel.object, channel.where);
        const Transform& transform = object.GetTransform();
        // Only the channel's address is kept, so the channels must outlive the rig and stay where
        // they are.
        Target target{&channel, &object, object.GetLifetime()};
        if (channel.kind == Kind::Move) target.found = {transform.LocalPosition(), 0};
        if (channel.kind == Kind::Turn) target.found = Packed(transform.LocalRotation());
        if (channel.kind == Kind::Scale) target.found = {transform.LocalScale(), 0};
        // Replaces the object's lifetime with the one that Locate gives for the field, as the
        // pointer is good only that long.
        if (channel.kind == Kind::Field) std::tie(target.lifetime, target.field) = channel.Locate(object);
        _targets.push_back(target);
    }
    // Needs all targets in place, and _rest already at full size because Read assigns by index.
    Read(_rest);
}

void Rig::Read(std::span<Vector4> values) const {
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const auto& [channel, object, lifetime, field, found] = _targets[i];
        // The slot keeps whatever the caller had in it.
        if (!lifetime.IsAlive()) continue;
        const Transform& transform = object->GetTransform();
        switch (channel->kind) {
            case Kind::Move: values[i] = Vector4(transform.LocalPosition(), 0) - found; break;
            // The inverse stands on the left because Write puts the found rotation on the left,
            // and rotations do not commute.
            case Kind::Turn: values[i] = Packed(Inverse(UnpackedTurn(found)) * transform.LocalRotation()); break;
            case Kind::Scale: values[i] = ScaleRatio(transform.LocalScale(), found); break;
            case Kind::Active: values[i] = Vector4(object->IsActiveSelf() ? 1 : 0); break;
            case Kind::Field: values[i] = channel->Load(field); break;
        }
    }
}

void Rig::Write(std::span<const Vector4> values) const {
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const auto& [channel, object, lifetime, field, found] = _targets[i];
        if (!lifetime.IsAlive()) continue;
        Transform& transform = object->GetTransform();
        switch (channel->kind) {
            case Kind::Move: transform.SetLocalPosition(Vector3(found + values[i])); break;
            case Kind::Turn: transform.SetLocalRotation(UnpackedTurn(found) * UnpackedTurn(values[i])); break;
            case Kind::Scale: transform.SetLocalScale(Vector3(found * values[i])); break;
            // Blended values fall between 0 and 1: 0.4 switches the object off, 0.5 on.
            case Kind::Active: object->SetActive(values[i].x >= 0.5f); break;
            case Kind::Field: channel->Store(field, values[i]); break;
        }
    }
}

std::vector<bool> Rig::Within(const SceneObject& root, std::span<const Node> names) const {
    std::vector<bool> within(_targets.size(), names.empty());
    for (const Node& name : names) {
        const Transform& top = FindAnimated(root, name.AsText(), name.Where()).GetTransform();
        for (std::size_t i = 0; i < _targets.size(); ++i) {
            if (_targets[i].object->GetTransform().IsWithin(top)) within[i] = true;
        }
    }
    return within;
}

}  // namespace Engine
