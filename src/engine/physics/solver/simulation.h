#pragma once

#include "engine/physics/solver/body.h"
#include "engine/physics/solver/solver.h"
#include "engine/physics/solver/touches.h"
#include "engine/physics/solver/volume_tree.h"

namespace Engine {
class ConstantForce;
class Joint;
class PhysicsSettings;
}  // namespace Engine

namespace Engine::Physics {

/// What lies behind PhysicsWorld: everything that is live, and the order of a step.
class Simulation final : public Referable {
public:
    explicit Simulation(Runtime& owner);
    static Simulation& Of(const Component& component);

    void Step(float seconds);
    /// Brings the bodies' poses, the volumes and the trees up to date.
    void Refresh();
    /// Must come before the simulation writes to any transform, so that others' changes are not taken for its own.
    void AbsorbMoves();
    /// Must come after it has.
    void SettleMoves(bool onlyDrawn);
    /// Nearest first. Valid until the next call.
    std::span<const Hit> AllHits(const Sweep& sweep, LayerMask layers, bool withTriggers);

    std::uint32_t NextId() { return ++_lastId; }
    LayerMask LayersMetBy(Layer layer) const { return _matrix[layer.index]; }
    float LongestMove() const { return _longestMove; }
    bool IsJump(Vector3 way) const { return LengthSquared(way) > LongestMove() * LongestMove(); }
    bool InStep() const;
    /// How far from the last step but one to the last the transforms stand.
    float ShownFraction() const { return _shownFraction; }

    Runtime& runtime;
    Vector3 gravity;
    Solver solver;
    VolumeTree solids;
    VolumeTree triggers;
    /// The solids that no step moves: those without a body and those on kinematic bodies. They are all that can hold
    /// a fast limb back, and far fewer than the loose bodies about it.
    VolumeTree fixedSolids;

    // In the order they were enabled.
    std::vector<Body*> bodies;
    std::vector<Volume*> volumes;
    std::vector<Link*> links;
    std::vector<ConstantForce*> constantForces;

    /// Those that the last step moved so far that they may have passed through something.
    std::vector<Body*> fastBodies;
    // Those that may have changed.
    std::vector<Body*> notedBodies;
    std::vector<Volume*> notedVolumes;
    /// Whether bodies are putting their transforms where they are to be drawn or where the step has left them.
    bool settling = false;

private:
    struct Break {
        Ref<Joint> joint;
        float force;
    };

    Simulation(Runtime& owner, const PhysicsSettings& settings);

    void ShowTruePoses();
    void ShowBetweenSteps();
    void PrepareStep(float seconds);
    void FinishStep();
    void BreakJoints();

    float _longestMove;
    std::array<LayerMask, Layer::count> _matrix;
    Touches _touches;
    Hearers _hearers;
    std::vector<Hit> _hits;
    std::vector<Break> _breaks;
    std::uint32_t _lastId = 0;
    float _shownFraction = 1;
    bool _stepping = false;
};

}  // namespace Engine::Physics
