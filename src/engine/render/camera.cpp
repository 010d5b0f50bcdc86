/*
 * Keeps enabled cameras in RenderWorld's list, and converts between the world, the screen's pixels
 * and GL's clip space. The conversions all rest on the focal length in pixels, which follows the
 * height of the target or screen. Nothing is cached, so each call reflects the current fields and
 * transform.
 */
#include "engine/render/camera.h"

#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

void Describe(EnumDescription<Backdrop>& backdrops) {
    backdrops.Values({"Sky", "Plain", "Keep"});
}

void Camera::Describe(Description<Camera>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("fieldOfView", &Camera::fieldOfView).Range(1, 179);
    type.Field("nearPlane", &Camera::nearPlane).Above(0);
    type.Field("farPlane", &Camera::farPlane).Above(0);
    type.Field("layers", &Camera::layers);
    type.Field("backdrop", &Camera::backdrop);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("order", &Camera::order);
    type.Field("shadows", &Camera::shadows);
    type.Field("target", &Camera::target);
    type.Check([](const Camera& camera) {
        if (camera.farPlane <= camera.nearPlane) throw Error("'farPlane' must lie beyond 'nearPlane'");
    });
}

Camera* Camera::Main(Runtime& runtime) {
    Camera* best = nullptr;
    for (Camera* camera : runtime.Get<RenderWorld>()._cameras) {
        // A tagged camera replaces whatever was found before, even if it has a target; an untagged
        // one counts only while nothing is found.
        if (camera->Object().Tag() == "MainCamera" || (!best && !camera->target)) best = camera;
    }
    return best;
}

void Camera::OnEnable() {
    GetRuntime().Get<RenderWorld>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetRuntime().Get<RenderWorld>()._cameras, this);
}

Vector2 Camera::ViewSize() const {
    return target ? target->Size() : GetRuntime().Screen().Size();
}

float Camera::FocalLength() const {
    // For a view 1920 pixels high under 70 degrees: 960 / tan(35°), about 1371.
    return ViewSize().y / 2 / std::tan(Radians(fieldOfView) / 2);
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Vector3 direction = Normalized(Vector3(pixel - ViewSize() / 2.0f, FocalLength()));
    return {ScreenToWorldPoint({pixel, nearPlane}), GetTransform().DirectionToWorld(direction)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 seen = GetTransform().DirectionToLocal(world - GetTransform().Position());
    // Keeps the divisor away from zero for a point level with the camera, but keeps its sign; the
    // z returned is the unclamped one.
    const float depth = std::copysign(std::max(std::abs(seen.z), shortestDirection), seen.z);
    return {ViewSize() / 2.0f + Vector2(seen) * FocalLength() / depth, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 pixelAndDepth) const {
    // The depth is measured along the forward axis, not along the ray, so equal depths form a
    // plane.
    const Vector3 seen = Vector3((Vector2(pixelAndDepth) - ViewSize() / 2.0f) / FocalLength(), 1) * pixelAndDepth.z;
    return GetTransform().Position() + GetTransform().DirectionToWorld(seen);
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 zoom = 2 * FocalLength() / ViewSize();
    const float range = farPlane - nearPlane;
    // Columns, not rows. The 1 puts the depth into w, so after the division nearPlane lands on -1
    // and farPlane on 1.
    const Matrix4 projection({zoom.x, 0, 0, 0}, {0, zoom.y, 0, 0}, {0, 0, (farPlane + nearPlane) / range, 1},
                             {0, 0, -2 * farPlane * nearPlane / range, 0});
    const Quaternion back = Inverse(GetTransform().Rotation());
    return projection * Compose(back * -GetTransform().Position(), back, Vector3(1));
}

}  // namespace Engine
