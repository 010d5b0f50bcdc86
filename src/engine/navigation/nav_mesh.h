#pragma once

#include "engine/navigation/nav_settings.h"

class dtCrowd;
class dtNavMesh;
class dtTileCache;

namespace Engine {

class PhysicsWorld;

/// The walkable surface of the static colliders as they are when it is made, with holes cut into it and a crowd of
/// walkers on it.
class NavMesh {
public:
    static constexpr float widestWalker = 2;  ///< a radius in metres

    NavMesh(const NavSettings& settings, PhysicsWorld& physics);
    ~NavMesh();

    static constexpr std::uint32_t noHole = 0;

    /// Takes effect at the next CutHoles. Throws for one that is wider than a tile.
    std::uint32_t AddHole(Vector3 centre, Vector3 size, float yaw);
    void RemoveHole(std::uint32_t hole);
    void CutHoles();

    /// Nothing when the position is off the mesh.
    std::optional<int> AddWalker(Vector3 position);
    void RemoveWalker(int walker);
    /// False once the mesh has gone from under it.
    bool IsWalking(int walker) const;
    Vector3 PositionOf(int walker) const;
    void SetWalker(int walker, Vector3 position, float radius, float speed, float acceleration);
    /// False when no part of the mesh is near the destination.
    bool SendWalker(int walker, Vector3 destination);
    void Walk(float seconds);

    /// The mesh only roughly follows ramps, so a point on it is dropped onto the collider beneath.
    Vector3 OnGround(Vector3 point) const;

private:
    struct TileSupport;
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void Build();

    const NavSettings& _settings;
    PhysicsWorld& _physics;
    std::unique_ptr<TileSupport> _support;
    Owned<dtTileCache> _tiles;
    Owned<dtNavMesh> _mesh;
    Owned<dtCrowd> _crowd;
    int _uncutHoles = 0;
};

}  // namespace Engine
