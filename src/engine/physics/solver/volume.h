#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/solver/ahead.h"
#include "engine/physics/solver/shape.h"

class btCollisionObject;
struct btDbvtNode;

namespace Engine::Physics {

class Body;
class Simulation;
class VolumeTree;

void ReportNotFinite(const Component& component, std::string_view what);

/// A volume's place in a tree, and the box that its leaf there holds. Most moves stay inside that box, and then the
/// tree need not be looked at.
struct TreeLeaf {
    btDbvtNode* node = nullptr;
    Bounds box;
};

/// A collider as the simulation knows it. Changes are only noted, and take effect at the next query or step.
/// Its first two lines hold what every pass over the volumes reads.
class alignas(64) Volume final : private MoveWatcher {
public:
    explicit Volume(Collider& collider);
    ~Volume();
    /// Null for a collider that has never been live.
    static Volume* Of(const Collider& collider) { return collider._volume.get(); }

    void Enter();
    void Leave();
    /// Finds its body anew.
    void Relink();
    /// Takes it out of the solver, to be put back as it will be by then.
    void Withdraw();
    void DropShape();
    void Note();
    /// Only its body has moved: nothing of its own has changed.
    void NoteTravel();
    /// The transform of its body has been moved by someone other than the simulation.
    void OnBodyMoved();
    void Refresh();

    /// Up to date, even when the collider is not live.
    const PlacedShape& Current();
    /// As of the last refresh.
    const PlacedShape& Placed() const { return _placement; }
    /// In the space of its body, or of the world.
    const Pose& Offset() const { return _offset; }

    void BeginStep();
    void EndStep() { _wayStart = _placement.pose.position; }
    /// How it has moved since the last step ended.
    Vector3 Travel() const { return _placement.pose.position - _wayStart; }

    /// Asks for what every pass over the volumes reads of it: its first two lines.
    void Preload() const { Physics::Preload(this, 128); }
    /// Asks for what refreshing reads besides, of the volume and of its shape.
    void PreloadParts() const;
    /// Asks for the leaves that refreshing moves when the volume has left their boxes, once its own lines are there.
    void PreloadLeaves() const;

    Collider& GetCollider() const { return _collider; }
    Body* GetBody() const { return _body; }
    /// Counts up each time any collider is enabled.
    std::uint32_t Id() const { return _id; }
    Layer GetLayer() const { return _layer; }
    LayerMask LayersMet() const { return _layersMet; }
    bool IsTrigger() const { return _collider.IsTrigger(); }
    bool IsDynamic() const;
    /// False while its body has collisions switched off.
    bool IsDetected() const { return _tree != nullptr; }
    /// The tree that it is in, as of the last refresh.
    const VolumeTree* Tree() const { return _tree; }
    /// That of its shape's core, as of the last refresh.
    float CoreRadius() const { return _coreRadius; }
    bool IsScenery() const { return !_body && !_roams; }
    /// Whether their layers and their bodies let the two touch.
    bool Meets(const Volume& other) const { return _layersMet.Contains(other._layer) && IsApartFrom(other); }

    /// Its place among the shapes of its body.
    int childIndex = 0;

private:
    void OnMoved() override;
    bool IsApartFrom(const Volume& other) const;
    void SetBody(Body* body);
    /// Reads the transform and gives whether the placement changed.
    bool Measure();
    /// Goes along with its body, and gives whether it moved.
    bool Follow();
    void UpdateShape(Vector3 scale);
    Pose MeasureOffset() const;
    void UpdateLeaf();
    void UpdateFixedLeaf();
    void Stand();

    // Read by every pass over the volumes, and by the searches of the trees.
    LayerMask _layersMet;
    Layer _layer;
    float _coreRadius = 0;  ///< of its shape
    PlacedShape _placement;
    Vector3 _wayStart;
    std::uint32_t _id = 0;
    Body* _body = nullptr;
    VolumeTree* _tree = nullptr;
    bool _roams;
    bool _convex = false;
    bool _present = false;
    bool _noted = false;
    bool _changed = false;  ///< more than its body's pose may differ from the last refresh
    bool _onBodyObject = false;
    bool _arrived = false;  ///< it has not been through a step since it was enabled
    // Read by refreshing besides.
    Collider& _collider;
    Simulation& _simulation;
    Pose _offset;
    Vector3 _scale;
    TreeLeaf _leaf;
    TreeLeaf _fixedLeaf;                           ///< in the tree of the solids that no step moves
    std::unique_ptr<btCollisionObject> _standing;  ///< what the solver has of a solid collider without a body
};

}  // namespace Engine::Physics
