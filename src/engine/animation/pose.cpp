/*
 * Keeps a pose as a flat list of channels with their values and reads poses from YAML nodes.
 * OnLoaded passes each entry of `poses` to Read, which first layers the poses named under `pose`
 * and then sets the entry's own objects, so a later setting replaces an earlier one. Named looks
 * in the map that OnLoaded is still filling, which is why a pose can build only on those before
 * it.
 */
#include "engine/animation/pose.h"

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

void ReadObject(Pose& pose, const Node& object, const Node& values, const TypeRegistry& types) {
    const auto set = [&](const Node& property, const Node& value) {
        const Channel channel = Channel::Read(object, property, types);
        pose.Set(channel, channel.ReadValue(value));
    };
    // A bare value is short for a turn: `Head: [0, 30, 0]` reads like `Head: {turn: [0, 30, 0]}`.
    if (!values.IsMap()) return set(Node::Text("turn"), values);
    for (const auto& [property, value] : values.Entries()) set(property, value);
}

}  // namespace

void Pose::Set(const Channel& channel, Vector4 value) {
    const auto found = std::ranges::find(_settings, channel, &Setting::channel);
    if (found == _settings.end()) return _settings.push_back({channel, value});
    found->value = value;
}

void Pose::Cover(const Pose& other) {
    for (const auto& [channel, value] : other._settings) Set(channel, value);
}

Pose Pose::Mirrored() const {
    Pose mirrored;
    // Skips the search in Set, which relies on different channels having different mirrored ones.
    for (const auto& [channel, value] : _settings)
        mirrored._settings.push_back({channel.Mirrored(), channel.Mirrored(value)});
    return mirrored;
}

// The pointer goes into the vector, so a Set that adds a channel may invalidate it.
const Vector4* Pose::Find(const Channel& channel) const {
    const auto found = std::ranges::find(_settings, channel, &Setting::channel);
    return found == _settings.end() ? nullptr : &found->value;
}

void PoseLibrary::Describe(Description<PoseLibrary>& type) {
    type.Field("poses", &PoseLibrary::poses);
}

void PoseLibrary::OnLoaded(AssetLibrary& assets) {
    for (const auto& [name, pose] : poses.Entries()) {
        _poses.emplace(name.AsText(), Read(pose, assets.GetRuntime().Types()));
    }
}

Pose PoseLibrary::Read(const Node& map, const TypeRegistry& types,
                       std::initializer_list<std::string_view> ownKeys) const {
    Pose pose;
    if (const Node* named = map.Find("pose")) {
        for (const Node& reference : OneOrMore(*named)) pose.Cover(Named(reference));
    }
    for (const auto& [key, values] : map.Entries()) {
        if (key.AsText() == "pose" || std::ranges::find(ownKeys, key.AsText()) != ownKeys.end()) continue;
        ReadObject(pose, key, values, types);
    }
    return pose;
}

Pose PoseLibrary::Named(const Node& reference) const {
    std::string_view name = reference.AsText();
    const bool both = TakePrefix(name, "both ");
    // Only one prefix is taken: `both mirrored Wave` looks for a pose called `mirrored Wave`.
    const bool mirrored = both || TakePrefix(name, "mirrored ");
    const auto found = _poses.find(name);
    if (found == _poses.end()) reference.Expected("the name of a pose");
    Pose pose = mirrored ? found->second.Mirrored() : found->second;
    // The original goes on top, so where it and its mirror image set the same channel, the
    // original's value wins.
    if (both) pose.Cover(found->second);
    return pose;
}

std::span<const Node> OneOrMore(const Node& node) {
    if (node.IsNull()) return {};
    return node.IsList() ? node.Items() : std::span(&node, 1);
}

}  // namespace Engine
