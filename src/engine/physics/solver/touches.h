#pragma once

#include "engine/physics/solver/hearers.h"
#include "engine/physics/solver/volume.h"

namespace Engine::Physics {

struct Pair {
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
};

/// How a pair met, as `a` sees it.
struct Touch : Pair {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
    Vector3 relativeVelocity;
    /// Its place among those begun in the step, which decides between two finds of one pair that are alike.
    std::uint32_t found = 0;
};

/// The pairs that touch, and which of them began or ended in the last step, in the order their colliders were enabled.
class TouchList {
public:
    void BeginStep();
    /// Whether the two touched in the step before.
    bool Touched(const Volume& a, const Volume& b) const { return Find(a, b).has_value(); }
    /// Keeps a pair that touched in the step before, and gives false for any other.
    bool Continue(const Volume& a, const Volume& b);
    /// For a new pair. When it is given more than once, the least distance counts, and of equal ones the first given.
    Touch& Begin(const Volume& a, const Volume& b);
    void EndStep();

    std::span<const Touch> Begun() const { return _begun; }
    std::span<const Touch> Ended() const { return _ended; }

private:
    std::optional<std::size_t> Find(const Volume& a, const Volume& b) const;

    std::vector<Pair> _touching;       ///< by key
    std::vector<std::uint64_t> _keys;  ///< of those, packed, since each step looks up every pair that touches
    std::vector<bool> _continued;      ///< for each of those
    std::vector<Touch> _begun;
    std::vector<Touch> _ended;
    std::vector<Pair> _merged;
};

/// Finds the contacts and the trigger overlaps of each step, and tells the behaviours of those that began or ended.
class Touches {
public:
    /// Just after solving, while the bodies still have the velocities with which they went into the step.
    void FindContacts(const Simulation& simulation);
    /// Once everything is where the step leaves it.
    void FindOverlaps(const Simulation& simulation);
    void Tell(Hearers& hearers) const;

private:
    void FindOverlapsWith(const Volume& trigger, const VolumeTree& tree);
    void FindCrossings(const Volume& mover, const VolumeTree& tree);

    TouchList _contacts;
    TouchList _overlaps;
};

}  // namespace Engine::Physics
