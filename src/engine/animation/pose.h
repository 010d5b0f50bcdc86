#pragma once

#include "engine/animation/channel.h"
#include "engine/assets/record.h"

namespace Engine {

/// Values for some channels.
class Pose {
public:
    struct Setting {
        Channel channel;
        Vector4 value;
    };

    void Set(const Channel& channel, Vector4 value);
    /// Takes the other pose's values over its own.
    void Cover(const Pose& other);
    Pose Mirrored() const;

    const Vector4* Find(const Channel& channel) const;
    std::span<const Setting> Settings() const { return _settings; }

private:
    std::vector<Setting> _settings;
};

/// Named poses that clips share. Each can build on those before it.
class PoseLibrary final : public Record {
public:
    static void Describe(Description<PoseLibrary>& type);

    /// Reads the poses that the map's `pose` names and then the objects that it lists. `ownKeys` are left alone.
    Pose Read(const Node& map, const TypeRegistry& types, std::initializer_list<std::string_view> ownKeys = {}) const;

    Node poses;

protected:
    void OnLoaded(AssetLibrary& assets) override;

private:
    /// `name`, `mirrored name` or `both name`.
    Pose Named(const Node& reference) const;

    std::map<std::string, Pose, std::less<>> _poses;
};

/// The items of a list, or the node itself when it is a single value.
std::span<const Node> OneOrMore(const Node& node);

}  // namespace Engine
