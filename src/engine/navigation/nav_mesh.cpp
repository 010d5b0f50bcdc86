/*
 * Turns the baked layers of the level into a Detour mesh with a crowd on it. The constructor loads
 * the tiles first and then starts the crowd on the finished mesh. AddHole and RemoveHole queue
 * changes in the tile cache, and CutHoles rebuilds the tiles they touch. In a frame, SetWalker and
 * SendWalker hand over a walker's state and goal, Walk moves the crowd, and PositionOf with
 * OnGround tells where the object belongs. Holes and walkers are numbers that mean something in
 * this mesh alone.
 */
#include "engine/navigation/nav_mesh.h"

#include <bit>
#include <cstring>

#include <DetourCrowd.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/navigation/tile_baker.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

constexpr int mostWalkers = 256;
constexpr int mostHoles = 1024;
constexpr int holesPerCut = 7;  ///< the cache forgets tiles beyond 64 waiting ones, and a hole touches up to 8

constexpr Vector3 standingReach{0.6f, 1, 0.6f};  ///< how far from the mesh a walker may be put
constexpr Vector3 destinationReach{6, 4, 6};
constexpr float groundReach = 1;

void Require(dtStatus status, std::string_view what) {
    if (dtStatusFailed(status)) throw Error("the navigation mesh could not {}", what);
}

Vector3 ToVector(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

/// What the tile cache asks of its owner. Tiles are small, so they are stored as they are.
struct NavMesh::TileSupport final : dtTileCacheAlloc, dtTileCacheCompressor, dtTileCacheMeshProcess {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int, int* written) override {
        std::memcpy(to, from, *written = size);
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return compress(from, size, to, room, written);
    }
    void process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) override {
        // Detour's default query filter passes over polygons without flags, so one left at 0 could
        // not be walked on.
        std::fill_n(flags, tile->polyCount, 1);
    }
};

NavMesh::NavMesh(const NavSettings& settings, PhysicsWorld& physics)
    : _settings(settings),
      _physics(physics),
      _support(std::make_unique<TileSupport>()),
      _tiles(dtAllocTileCache(), dtFreeTileCache),
      _mesh(dtAllocNavMesh(), dtFreeNavMesh),
      _crowd(dtAllocCrowd(), dtFreeCrowd) {
    Build();
    if (!_crowd->init(mostWalkers, widestWalker, _mesh.get())) throw Error("the navigation crowd could not be made");

    // Fewer samples than the library's default steer as well among a few dozen.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

// Defined here, where TileSupport is complete and can be deleted. Members go in reverse order: the
// crowd before its mesh, and the cache before the support it was given.
NavMesh::~NavMesh() = default;

void NavMesh::Build() {
    const TileBaker baker(_settings, _physics.StaticColliders());
    const std::vector<TileBaker::Layer> layers = baker.Bake(*_support);
    const Vector3 origin = baker.Origin();
    // Detour keeps tile numbers in whole bits, so 5 layers get room for 8. A level without layers
    // still gets room for 1.
    const int room = static_cast<int>(std::bit_ceil(layers.size()));

    const dtTileCacheParams cacheParams{.orig = {origin.x, origin.y, origin.z},
                                        .cs = _settings.cellSize,
                                        .ch = TileBaker::cellHeight,
                                        .width = TileBaker::tileCells,
                                        .height = TileBaker::tileCells,
                                        .walkableHeight = _settings.headroom,
                                        .walkableRadius = _settings.clearance,
                                        .walkableClimb = _settings.climb,
                                        .maxSimplificationError = 1.3f,
                                        .maxTiles = room,
                                        .maxObstacles = mostHoles};
    Require(_tiles->init(&cacheParams, _support.get(), _support.get(), _support.get()), "start");

    const float tileSize = TileBaker::tileCells * _settings.cellSize;
    // The 256 polygons of a tile take 8 bits of a 32-bit reference and Detour insists on 10 for
    // its salt, which leaves 14 bits, or 16384 tiles. The origin and tile size must match those of
    // the cache.
    const dtNavMeshParams meshParams{{origin.x, origin.y, origin.z}, tileSize, tileSize, room, 256};
    Require(_mesh->init(&meshParams), "start");

    for (const TileBaker::Layer& layer : layers) {
        // The cache takes over these bytes through the free-data flag and releases them with
        // dtFree, so they must come from dtAlloc.
        auto* bytes = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
        std::ranges::copy(layer, bytes);
        dtCompressedTileRef tile = 0;
        Require(_tiles->addTile(bytes, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, &tile),
                "add a tile");
        Require(_tiles->buildNavMeshTile(tile, _mesh.get()), "build a tile");
    }
}

std::uint32_t NavMesh::AddHole(Vector3 centre, Vector3 size, float yaw) {
    // A wider one could touch more tiles than the cache keeps track of, and would be cut only in part.
    const float widest = TileBaker::tileCells * _settings.cellSize;
    // Written as a negation so that a size that is not a number is refused too.
    if (!(size.x <= widest && size.z <= widest)) throw Error("expected an obstacle at most {:.1f} m across", widest);
    if (_uncutHoles == holesPerCut) CutHoles();
    ++_uncutHoles;
    // The mesh marks where a walker's centre may be, so the box grows by the clearance. A box 2 m
    // wide with a clearance of 0.4 reaches 1.4 m from its centre.
    const Vector3 reach = size * 0.5f + Vector3(_settings.clearance, _settings.climb, _settings.clearance);
    dtObstacleRef hole = 0;
    Require(_tiles->addBoxObstacle(&centre.x, &reach.x, Radians(yaw), &hole), "take another obstacle");
    return hole;
}

// Taking a hole away rebuilds the tiles it touched, so it counts toward the batch just as adding
// one does.
void NavMesh::RemoveHole(std::uint32_t hole) {
    if (_uncutHoles == holesPerCut) CutHoles();
    ++_uncutHoles;
    // Detour accepts a null reference, so noHole may be passed here.
    _tiles->removeObstacle(hole);
}

void NavMesh::CutHoles() {
    // An update rebuilds one waiting tile at most, hence the loop until the cache reports that it
    // is done. With nothing queued the loop does not run.
    for (bool done = std::exchange(_uncutHoles, 0) == 0; !done;) {
        Require(_tiles->update(0, _mesh.get(), &done), "rebuild a tile");
    }
}

std::optional<int> NavMesh::AddWalker(Vector3 position) {
    dtPolyRef polygon = 0;
    Vector3 nearest;
    _crowd->getNavMeshQuery()->findNearestPoly(&position.x, &standingReach.x, _crowd->getFilter(0), &polygon,
                                               &nearest.x);
    // The search box is square and its corners lie 0.85 m out, so the flat distance is checked
    // again to keep the reach at 0.6 m all round.
    if (!polygon || Length(Flattened(nearest - position)) > standingReach.x) return std::nullopt;

    // Blank parameters will do for now, because SetWalker must fill them in before the next Walk.
    const dtCrowdAgentParams params{};
    const int walker = _crowd->addAgent(&nearest.x, &params);
    // The crowd returns -1 when all its places are taken.
    return walker < 0 ? std::nullopt : std::optional(walker);
}

void NavMesh::RemoveWalker(int walker) {
    _crowd->removeAgent(walker);
}

bool NavMesh::IsWalking(int walker) const {
    return _crowd->getAgent(walker)->state == DT_CROWDAGENT_STATE_WALKING;
}

Vector3 NavMesh::PositionOf(int walker) const {
    return ToVector(_crowd->getAgent(walker)->npos);
}

void NavMesh::SetWalker(int walker, Vector3 position, float radius, float speed, float acceleration) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(walker);
    // Taking over the object's place lets others push it. The height is left alone, since the
    // crowd keeps its own on the mesh while the object stands on the collider.
    agent.npos[0] = position.x;
    agent.npos[2] = position.z;
    // Avoidance divides by the speed.
    const int steering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const int shortcuts = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Fields not named here become zero, which picks query filter 0 and the avoidance settings
    // tuned in the constructor. A radius of 0.4 looks 2.4 m around for neighbours.
    agent.params = {.radius = radius,
                    .height = _settings.headroom,
                    .maxAcceleration = acceleration,
                    .maxSpeed = speed,
                    .collisionQueryRange = radius * 6,
                    .pathOptimizationRange = radius * 30,
                    .separationWeight = 1,
                    .updateFlags = static_cast<unsigned char>(speed > 0 ? steering | shortcuts : 0)};
}

bool NavMesh::SendWalker(int walker, Vector3 destination) {
    dtPolyRef polygon = 0;
    Vector3 nearest;
    _crowd->getNavMeshQuery()->findNearestPoly(&destination.x, &destinationReach.x, _crowd->getFilter(0), &polygon,
                                               &nearest.x);
    // After a false result the agent does not record the request, so it asks again in its next
    // Steer.
    return polygon && _crowd->requestMoveTarget(walker, polygon, &nearest.x);
}

void NavMesh::Walk(float seconds) {
    _crowd->update(seconds, nullptr);
}

Vector3 NavMesh::OnGround(Vector3 point) const {
    // The ray runs from 1 m above the point to 1 m below it. If it first meets a collider attached
    // to a body, the point keeps its height, so a walker is not lifted onto a movable object.
    const std::optional<CastHit> hit = _physics.CastRay({point + Axis::up * groundReach, -Axis::up}, 2 * groundReach,
                                                        _settings.layers, Triggers::Ignore);
    return hit && !hit->collider->AttachedBody() ? Vector3(point.x, hit->point.y, point.z) : point;
}

}  // namespace Engine
