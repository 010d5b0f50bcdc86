/*
 * Keeps the material slots of renderers and hands models to the draw list. A renderer joins the
 * render world while it is enabled, and the world calls Submit for each camera whose layers
 * include it. Slot 0 lives in two places, the single material and the first of the list, and the
 * methods here keep the two in step. A skinned renderer also finds a scene object for each joint
 * and passes their matrices along.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

// SetMaterial can replace a slot's material and leave the private copy behind, so having a copy
// does not mean that it is shown.
bool ShowsOwn(const MaterialSlot& slot) {
    return slot.own && slot.own.get() == slot.material.Get();
}

float LargestScale(const Transform& transform) {
    const Vector3 scale = glm::abs(transform.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

void Codec<MaterialSlot>::Read(MaterialSlot& value, const Node& node, ReadContext& context) {
    ReadValue(value.material, node, context);
}

// The new slot must refer to its own copy, not to the one that belongs to `from`, so `own` is made
// first.
void Codec<MaterialSlot>::Copy(MaterialSlot& to, const MaterialSlot& from, const CopyMap&) {
    to.own = ShowsOwn(from) ? from.own->Copy() : nullptr;
    to.material = to.own ? to.own.get() : from.material;
}

void Renderer::Describe(Description<Renderer>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("material", &Renderer::_material);
    type.Field("materials", &Renderer::_materials);
    type.Field("tint", &Renderer::tint);
    type.Field("castsShadows", &Renderer::castsShadows);
    type.Field("foreground", &Renderer::foreground);
}

void Renderer::OnEnable() {
    GetRuntime().Get<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    GetRuntime().Get<RenderWorld>().Remove(*this);
}

int Renderer::SlotCount() const {
    return std::max(1, static_cast<int>(_materials.size()));
}

// With a single material M and the list A B, slot 0 gives M, slot 1 gives B, and so does slot 5.
Ref<Material> Renderer::SharedMaterial(int slot) const {
    slot = std::clamp(slot, 0, SlotCount() - 1);
    return (_materials.empty() || (slot == 0 && _material.material) ? _material : _materials[slot]).material;
}

// Grows the list up to the slot and fills the gap with what those slots showed before: with only M
// set, putting X in slot 2 gives M M X.
void Renderer::SetMaterial(Ref<Material> material, int slot) {
    if (slot < 0) throw Error("there is no material slot {}", slot);
    const Ref<Material> last = SharedMaterial(slot);
    while (slot >= SlotCount()) _materials.push_back({last});
    if (slot == 0) _material.material = material;
    // Slot 0 is written here as well, since a null single material would otherwise let the list's
    // old first one show through.
    if (!_materials.empty()) _materials[slot].material = material;
}

void Renderer::SetAllMaterials(Ref<Material> material) {
    _material.material = material;
    for (MaterialSlot& slot : _materials) slot.material = material;
}

Material& Renderer::OwnMaterial(int slot) {
    const Ref<Material> shared = SharedMaterial(slot);
    // Setting the slot to what it already shows makes sure that it exists, and brings a material
    // from the list's first place into `_material`. The list does not grow again below, so `place`
    // stays valid.
    SetMaterial(shared, slot);
    MaterialSlot& place = slot == 0 ? _material : _materials[slot];
    if (!ShowsOwn(place)) {
        place.own = shared ? shared->Copy() : Create<Material>();
        SetMaterial(place.own.get(), slot);
    }
    return *place.own;
}

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.ExecutionOrder(engineOrder);
    type.Field("model", &MeshRenderer::model).Required();
}

void MeshRenderer::Submit(DrawList& list) {
    if (!model) return;
    DrawableModel& drawable = model->Drawable(GetRuntime().Assets());
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    list.AddShapes(*this, drawable, toWorld);
    // The switch to the coarse mesh moves out with the size: 8 metres at a scale of (1, 3, 1)
    // become 24.
    list.AddMesh(*this, drawable, toWorld, model->coarseBeyond * LargestScale(GetTransform()));
}

void SkinnedMeshRenderer::Describe(Description<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
    type.ExecutionOrder(engineOrder);
    type.Field("root", &SkinnedMeshRenderer::root);
}

void SkinnedMeshRenderer::Bind(const DrawableModel& drawable) {
    Transform& top = root ? *root : GetTransform();
    // This is set before the search, so a missing bone throws once and not in each frame. The
    // bones not found stay null, and Submit then draws nothing until Rebind is called or the model
    // changes.
    _boundTo = model;
    _bones.assign(drawable.joints.size(), nullptr);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const std::string& name = drawable.joints[i].name;
        _bones[i] = top.Object().Name() == name ? &top : top.FindDescendant(name);
        if (!_bones[i]) throw ContentError(Object().Origin(), "no bone named '{}' below {}", name, top.Object().Path());
    }
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!model) return;
    DrawableModel& drawable = model->Drawable(GetRuntime().Assets());
    if (drawable.joints.empty()) return MeshRenderer::Submit(list);
    if (_boundTo != model) Bind(drawable);

    std::optional<Bounds> bounds;
    _matrices.clear();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Transform* bone = _bones[i].Get();
        // A bone that is gone leaves out the whole model, shapes included, for the matrices must
        // match the joints one for one.
        if (!bone) return;
        const DrawableModel::Joint& joint = drawable.joints[i];
        // Takes a vertex from the model's space into the joint's, and from there to where the bone
        // is now.
        _matrices.push_back(bone->LocalToWorld() * joint.fromModel);
        const Bounds around = Bounds::Around(bone->Position(), Vector3(2 * joint.reach * LargestScale(*bone)));
        (bounds ? *bounds : bounds.emplace(around)).Include(around);
    }
    list.AddShapes(*this, drawable, GetTransform().LocalToWorld());
    // There is at least one bone here, so the bounds are set. The scale comes from the first bone,
    // not from the renderer's own object.
    list.AddSkinnedMesh(*this, drawable, _matrices, *bounds, model->coarseBeyond * LargestScale(*_bones.front()));
}

}  // namespace Engine
