/*
 * Ties collider components to the physics volumes that stand for them. Enabling, disabling and
 * changes in the object tree are passed on to the volume, which GetVolume makes on first use.
 * Resize and SetMesh store a new measure and then drop the shape through Reshape; the MakeShape
 * overrides build one from the measures and the scale they are given. A CollisionMesh is checked
 * before SetMesh takes it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/solver/volume.h"

namespace Engine {
namespace {

float Largest(Vector3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace

void Collider::Describe(Description<Collider>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("centre", &Collider::_centre);
    type.Field("trigger", &Collider::_trigger);
    type.Field("friction", &Collider::_friction).Range(0, 10);
    type.Field("bounce", &Collider::_bounce).Range(0, 1);
}

Collider::Collider() = default;
// Defined here because destroying the owned volume needs its complete type.
Collider::~Collider() = default;

void Collider::OnEnable() {
    GetVolume().Enter();
}

void Collider::OnDisable() {
    GetVolume().Leave();
}

void Collider::OnReparented() {
    GetVolume().Relink();
}

void Collider::OnLayerChanged() {
    GetVolume().Withdraw();
}

// Every contact asks this of both sides. A Rigidbody is of no class but its own, which is quicker to tell than a cast.
Rigidbody* Collider::AttachedBody() const {
    static_assert(std::is_final_v<Rigidbody>);
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto component = std::ranges::find_if(
            object->Components(), [](const auto& each) { return typeid(*each) == typeid(Rigidbody); });
        if (component == object->Components().end()) continue;
        auto* body = static_cast<Rigidbody*>(component->get());
        // A disabled body does not end the search; the nearest enabled one further up is taken
        // instead.
        if (body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    return GetVolume().Current().bounds;
}

void Collider::AppendTriangles(std::vector<Vector3>& corners) const {
    const Physics::PlacedShape& placement = GetVolume().Current();
    // The caller may already have gathered corners from elsewhere, and only those added here may
    // get this pose.
    const std::size_t first = corners.size();
    placement.shape->AppendTriangles(corners);
    for (Vector3& corner : std::span(corners).subspan(first)) corner = placement.pose * corner;
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _trigger) return;
    Reshape();
    _trigger = trigger;
}

void Collider::SetCentre(Vector3 centre) {
    Resize(_centre, centre);
}

void Collider::Reshape() {
    GetVolume().DropShape();
}

void Collider::Resize(Vector3& measure, Vector3 value) {
    // A NaN or infinite value is reported and the old one stays. Setting an equal value keeps the
    // shape.
    if (!IsFinite(value)) return Physics::ReportNotFinite(*this, "size");
    if (std::exchange(measure, value) != value) Reshape();
}

void Collider::Resize(float& measure, float value) {
    Vector3 widened{measure};
    Resize(widened, Vector3{value});
    // After a refusal this writes the old value back, as widened still holds it.
    measure = widened.x;
}

Physics::Volume& Collider::GetVolume() const {
    // Const queries such as WorldBounds may be the first to need the volume, hence the const_cast.
    if (!_volume) _volume = std::make_unique<Physics::Volume>(const_cast<Collider&>(*this));
    return *_volume;
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size).Above(0);
}

std::unique_ptr<Physics::Shape> BoxCollider::MakeShape(Vector3 scale, bool) const {
    // Without the absolute value, a mirrored scale would give negative sides.
    return Physics::MakeBox(glm::abs(_size * scale));
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius).Above(0);
}

std::unique_ptr<Physics::Shape> SphereCollider::MakeShape(Vector3 scale, bool) const {
    // The largest axis decides, so the sphere stays round: a scale of (1, 2, 3) triples the
    // radius.
    return Physics::MakeCapsule(_radius * Largest(scale), 0, 0);
}

void Describe(EnumDescription<CapsuleAxis>& type) {
    type.Values({"X", "Y", "Z"});
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius).Above(0);
    type.Field("height", &CapsuleCollider::_height).Above(0);
    type.Field("axis", &CapsuleCollider::_axis);
}

std::unique_ptr<Physics::Shape> CapsuleCollider::MakeShape(Vector3 scale, bool) const {
    const int axis = static_cast<int>(_axis);
    // Takes the scale along the axis and leaves 0 there, so that Largest sees just the other two.
    // With axis Y and scale (1, 3, 2), the height grows by 3 and the radius by 2. This must stay a
    // statement of its own, since the order in which arguments are evaluated is not fixed.
    const float height = _height * std::abs(std::exchange(scale[axis], 0));
    return Physics::MakeCapsule(_radius * Largest(scale), height, axis);
}

void CollisionMesh::Describe(Description<CollisionMesh>& type) {
    type.Field("vertices", &CollisionMesh::vertices).Required();
    type.Field("triangles", &CollisionMesh::triangles).Required();
    type.Check(&CollisionMesh::Check);
}

void CollisionMesh::Check() const {
    if (triangles.empty() || triangles.size() % 3 != 0) throw Error("expected three vertex numbers for each triangle");
    if (!std::ranges::all_of(vertices, [](Vector3 vertex) { return IsFinite(vertex); })) {
        throw Error("expected finite vertices");
    }
    // Four vertices allow the numbers 0 to 3. With no vertices every number fails, so an empty
    // vertex list cannot pass.
    for (const int vertex : triangles) {
        if (vertex < 0 || vertex >= std::ssize(vertices)) {
            throw Error("expected vertex numbers below {}, not {}", vertices.size(), vertex);
        }
    }
}

void MeshCollider::Describe(Description<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::_mesh).Required();
}

void MeshCollider::SetMesh(Ref<CollisionMesh> mesh) {
    // Check throws before anything changes, so a bad mesh leaves the old one and its shape in
    // place.
    mesh->Check();
    _mesh = mesh;
    Reshape();
}

std::unique_ptr<Physics::Shape> MeshCollider::MakeShape(Vector3 scale, bool convex) const {
    // Until a mesh is set, the caller gets a box of no size and not null.
    if (!_mesh) return Physics::MakeBox({});
    return Physics::MakeMesh(_mesh->vertices, _mesh->triangles, scale, convex);
}

}  // namespace Engine
