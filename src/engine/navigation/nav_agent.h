#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class NavMesh;

/// Walks its object, whose origin is its feet, over the level's static colliders and round other agents, while it is
/// enabled. Others may move the object too. Off the mesh it stands still, and short of an unreachable destination it
/// stops as near as it can get.
class NavAgent final : public Behaviour {
public:
    static void Describe(Description<NavAgent>& type);

    void OnCreate() override;
    void OnEnable() override;
    /// Forgets the destination.
    void OnDisable() override;

    void SetDestination(Vector3 destination);
    Vector3 Velocity() const { return _velocity; }
    bool IsOnMesh() const { return _walker.has_value(); }

    float Speed() const { return _speed; }
    void SetSpeed(float metresPerSecond) { _speed = std::max(metresPerSecond, 0.0f); }

    float acceleration = 20;     ///< metres per second squared
    float turnSpeed = 540;       ///< degrees per second toward where it goes; 0 leaves the rotation to others
    float radius = 0.4f;         ///< metres that other agents keep clear
    float stoppingDistance = 0;  ///< metres short of the destination

private:
    friend class NavWorld;

    void Steer(NavMesh& mesh);
    void Follow(const NavMesh& mesh, float seconds);
    void Leave(NavMesh& mesh);

    float _speed = 3.5f;  ///< metres per second
    std::optional<int> _walker;
    std::optional<Vector3> _destination;
    std::optional<Vector3> _requested;  ///< the destination for which the path was planned
    Vector3 _velocity;
};

}  // namespace Engine
