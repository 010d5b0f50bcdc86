/*
 * Changes the depth test of canvas graphics by handing them altered copies of their materials.
 * Both behaviours go through SetOnTop, one for the Image on its own object, the other for a whole
 * subtree.
 */
#include "common/gui/widgets/world_ui.h"

#include "engine/canvas/image.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {

std::unique_ptr<Material> WorldUiExtensions::GetModifiedMaterial(const Material* source, DepthTest comparison) {
    // The copy leaves other graphics that share the source untouched.
    std::unique_ptr<Material> material = source ? source->Copy() : Create<Material>();
    material->depthTest = comparison;
    return material;
}

void WorldUiExtensions::SetOnTop(Graphic& image, DepthTest comparison) {
    image.SetMaterial(image.GetRuntime().Assets().Keep(GetModifiedMaterial(image.GetMaterial().Get(), comparison)));
}

void DrawImageOverEverything::Describe(Description<DrawImageOverEverything>& type) {
    type.Field("comparison", &DrawImageOverEverything::comparison);
}

void DrawImageOverEverything::OnStart() {
    WorldUiExtensions::SetOnTop(Object().Get<Image>(), comparison);
}

void WorldUiOverEverythingRecursively::Describe(Description<WorldUiOverEverythingRecursively>& type) {
    type.Field("comparison", &WorldUiOverEverythingRecursively::comparison);
}

void WorldUiOverEverythingRecursively::OnCreate() {
    for (Graphic* graphic : Object().FindAllInChildren<Graphic>(Inactive::Include)) {
        // Other kinds of Graphic keep their own material. The search includes inactive objects,
        // because this runs only at creation.
        if (dynamic_cast<Image*>(graphic) || dynamic_cast<RawImage*>(graphic)) {
            WorldUiExtensions::SetOnTop(*graphic, comparison);
        }
    }
}

}  // namespace Pevrane::Common
