/*
 * Recolours the renderers under a new Repaint's object: OnCreate looks up each slot's shared
 * material with NearestPaint and writes the colour found through the renderer's OwnMaterial.
 */
#include "engine/render/repaint.h"

#include "engine/render/renderer.h"

namespace Engine {
namespace {

const Paint* NearestPaint(const SceneObject& painted, const Ref<Material>& material) {
    for (const SceneObject* object = &painted; object; object = object->Parent()) {
        const auto* repaint = object->Find<Repaint>();
        if (!repaint) continue;
        const auto paint = std::ranges::find(repaint->paints, material, &Paint::material);
        // The first of duplicate entries wins; without a match the climb goes on.
        if (paint != repaint->paints.end()) return &*paint;
    }
    return nullptr;
}

}  // namespace

void Paint::Describe(Description<Paint>& type) {
    type.Field("material", &Paint::material).Required();
    type.Field("color", &Paint::color);
}

void Repaint::Describe(Description<Repaint>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("paints", &Repaint::paints);
}

void Repaint::OnCreate() {
    for (Renderer* renderer : Object().FindAllInChildren<Renderer>(Inactive::Include)) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            // The search starts at the renderer's object, not at this one, so a Repaint in between
            // comes first and one above this still counts.
            const Paint* paint = NearestPaint(renderer->Object(), renderer->SharedMaterial(slot));
            if (paint) renderer->OwnMaterial(slot).color = paint->color;
        }
    }
}

}  // namespace Engine
