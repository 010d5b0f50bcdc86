#pragma once

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class DrawList;

/// One of a renderer's materials. Content names a shared one.
struct MaterialSlot {
    Ref<Material> material;
    std::unique_ptr<Material> own;  ///< the renderer's private copy, once it has asked for one
};

template <>
struct Codec<MaterialSlot> {
    static void Read(MaterialSlot& value, const Node& node, ReadContext& context);
    /// A private material is copied in turn, since it goes when its renderer does.
    static void Copy(MaterialSlot& to, const MaterialSlot& from, const CopyMap& copies);
};

/// Shows something for as long as it is enabled on an active object. Content gives `material`, or a list of
/// `materials` by slot; without any, the colours of the model show as they are.
class Renderer : public Behaviour {
public:
    static void Describe(Description<Renderer>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// At least 1.
    int SlotCount() const;
    /// What the slot is drawn with; may be null. A slot past the last takes the last one's.
    Ref<Material> SharedMaterial(int slot = 0) const;
    void SetMaterial(Ref<Material> material, int slot = 0);
    void SetAllMaterials(Ref<Material> material);
    /// Gives the slot a copy of its material, once, that can be changed without touching other renderers.
    Material& OwnMaterial(int slot = 0);

    /// For the drawing code.
    virtual void Submit(DrawList& list) = 0;

    Color tint;  ///< multiplies all its colours
    bool castsShadows = true;
    bool foreground = false;  ///< drawn in front of the world, so that first-person hands never sink into a wall

private:
    friend class RenderWorld;

    MaterialSlot _material;  ///< goes before the first of the list
    std::vector<MaterialSlot> _materials;
    std::size_t _place = 0;  ///< among the world's renderers
};

/// Shows a model at its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Description<MeshRenderer>& type);

    void Submit(DrawList& list) override;

    Ref<Model> model;
};

/// Shows a model that is bent by scene objects, one for each of its bones, which it finds by name when first drawn.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Description<SkinnedMeshRenderer>& type);

    /// Looks for the bones again.
    void Rebind() { _boundTo = nullptr; }
    void Submit(DrawList& list) override;

    Ref<Transform> root;  ///< the bones are this object or below it; without one, the renderer's own object

private:
    void Bind(const DrawableModel& drawable);

    Ref<Model> _boundTo;
    std::vector<Ref<Transform>> _bones;
    std::vector<Matrix4> _matrices;
};

}  // namespace Engine
