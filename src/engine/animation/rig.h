#pragma once

#include "engine/animation/channel.h"

namespace Engine {

/// Ties a graph's channels to the objects of one animator. An object or component that is destroyed is passed over.
class Rig {
public:
    /// Throws, at the place in the clip, for a channel whose object or component is missing.
    Rig(const SceneObject& root, std::span<const Channel> channels);

    /// The values that leave everything as it was found.
    const std::vector<Vector4>& Rest() const { return _rest; }
    /// The values that would leave everything as it is now.
    void Read(std::span<Vector4> values) const;
    void Write(std::span<const Vector4> values) const;

    /// For each channel, whether its object is one of those named or lies below one. True for all without any name.
    std::vector<bool> Within(const SceneObject& root, std::span<const Node> names) const;

private:
    struct Target {
        const Channel* channel;
        SceneObject* object;
        Lifetime lifetime;
        void* field = nullptr;
        Vector4 found{0};  ///< the position, rotation or scale on which a transform's channel acts
    };

    std::vector<Target> _targets;
    std::vector<Vector4> _rest;
};

}  // namespace Engine
