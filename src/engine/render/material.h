#pragma once

#include <map>

#include "engine/render/texture.h"

namespace Engine {

/// Where a surface takes its place in the texture from.
enum class Mapping {
    Mesh,   ///< the vertices' uv; on a shape u runs from bottom to top and v around it
    Faces,  ///< the whole texture on each side of a shape
    World,  ///< one repeat to the metre, running on from object to object
};
void Describe(EnumDescription<Mapping>& mappings);
void Describe(EnumDescription<Blend>& blends);
void Describe(EnumDescription<DepthTest>& tests);

/// How a surface looks. Materials that differ only in colours and numbers are still drawn together.
class Material final : public Record {
public:
    static void Describe(Description<Material>& type);

    std::unique_ptr<Material> Copy() const;

    /// 0 for a property that was never set.
    float Property(std::string_view name) const;
    void SetProperty(std::string_view name, float value);

    Color color;
    Ref<Texture> texture;
    Vector2 textureOffset;
    Vector2 textureScale{1};
    Mapping mapping = Mapping::Mesh;

    float gloss = 0.26f;  ///< strength of the highlight
    float rim = 0.5f;     ///< strength of the light along the outline
    float glow = 0;       ///< 1 shows the plain colour whatever the light
    float fog = 1;        ///< how much of the fog it takes

    Blend blend = Blend::Opaque;  ///< only what is opaque casts a shadow
    DepthTest depthTest = DepthTest::Nearer;

    /// Numbers for shaders that have their own, such as those of the canvas.
    std::map<std::string, float, std::less<>> properties;
};

}  // namespace Engine
