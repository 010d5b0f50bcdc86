#pragma once

#include "engine/animation/pose.h"

namespace Engine {

/// Calls a described method as a clip passes a moment.
struct ClipEvent {
    static void Describe(Description<ClipEvent>& type);

    float time = 0;        ///< seconds
    std::string on = ".";  ///< the object whose components hear it
    Node call;
    Node with;
};

/// Keyed poses over time. They are sampled once, on loading, so that playing only blends two rows of a table.
class AnimationClip final : public Record {
public:
    static void Describe(Description<AnimationClip>& type);

    std::span<const Channel> Channels() const { return _channels; }
    /// Writes channel i to `values[slots[i]]`. `progress` counts lengths of the clip.
    void Sample(float progress, std::span<const int> slots, std::span<Vector4> values) const;

    float length = 0;  ///< seconds; without it, the time of the last key
    bool loop = false;
    Ref<PoseLibrary> poses;
    Node keys;
    std::vector<ClipEvent> events;
    Ref<AnimationClip> mirrorOf;  ///< in place of all the rest: that clip, with left and right exchanged

protected:
    void OnLoaded(AssetLibrary& assets) override;

private:
    void Mirror(const AnimationClip& original);
    void Tabulate(const TypeRegistry& types);

    std::vector<Channel> _channels;
    std::vector<Vector4> _table;  ///< a row of all channels for each of the steps, and one for the end
    int _steps = 1;
};

}  // namespace Engine
