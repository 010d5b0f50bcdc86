/*
 * Keeps each enabled portal in the render world's list, where the closed ones hide what is behind
 * them from each camera; the list holds bare pointers, so a portal leaves it when disabled.
 */
#include "engine/render/occlusion_portal.h"

#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void OcclusionPortal::Describe(Description<OcclusionPortal>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("open", &OcclusionPortal::open);
    type.Field("centre", &OcclusionPortal::centre);
    type.Field("size", &OcclusionPortal::size).Above(0);
}

void OcclusionPortal::OnEnable() {
    GetRuntime().Get<RenderWorld>()._portals.push_back(this);
}

void OcclusionPortal::OnDisable() {
    std::erase(GetRuntime().Get<RenderWorld>()._portals, this);
}

}  // namespace Engine
