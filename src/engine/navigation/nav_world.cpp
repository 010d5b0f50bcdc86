/*
 * Owns the navigation mesh and runs the agents and obstacles that have registered with it. A
 * loaded scene drops the old mesh and, if it holds an agent, builds a new one at once; otherwise
 * Update builds it when it first has agents to move.
 */
#include "engine/navigation/nav_world.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"

namespace Engine {

NavWorld::NavWorld(Runtime& runtime) : _runtime(runtime) {
    runtime.On(Phase::Navigation).Add(this, &NavWorld::Update);
    runtime.Scenes().sceneLoaded.Add(this, &NavWorld::OnSceneLoaded);
    runtime.Scenes().sceneClosing.Add(this, [this](Scene&) { DropMesh(); });
}

NavWorld::~NavWorld() = default;

void NavWorld::Remove(NavAgent& agent) {
    if (_mesh) agent.Leave(*_mesh);
    std::erase(_agents, &agent);
}

void NavWorld::Remove(NavObstacle& obstacle) {
    if (_mesh) obstacle.Leave(*_mesh);
    std::erase(_obstacles, &obstacle);
}

// Built while loading when the scene may need it, so that no frame of play has to.
void NavWorld::OnSceneLoaded(Scene&) {
    DropMesh();
    if (_runtime.Scenes().Find<NavAgent>(Inactive::Include)) RefreshMesh();
}

void NavWorld::DropMesh() {
    _hasTriedMesh = false;
    if (!_mesh) return;
    // Agents and obstacles hold numbers that belong to this mesh, so they must give them up before
    // it is destroyed.
    for (NavAgent* agent : _agents) agent->Leave(*_mesh);
    for (NavObstacle* obstacle : _obstacles) obstacle->Leave(*_mesh);
    _mesh.reset();
}

void NavWorld::RefreshMesh() {
    // Marked as tried before the attempt, so a failed build is not repeated each frame. DropMesh
    // clears the mark.
    if (!std::exchange(_hasTriedMesh, true)) {
        _runtime.Log().Guard({}, [this] {
            _mesh = std::make_unique<NavMesh>(*_runtime.Assets().Load<NavSettings>("config/navigation"),
                                              _runtime.Get<PhysicsWorld>());
        });
    }
    if (!_mesh) return;
    for (NavObstacle* obstacle : _obstacles) obstacle->Carve(*_mesh);
    _mesh->CutHoles();
}

void NavWorld::Update() {
    const float seconds = _runtime.Time().Delta();
    if (_agents.empty() || seconds <= 0) return;
    RefreshMesh();
    if (!_mesh) return;
    // All agents steer before the crowd walks and follow after it, so avoidance sees everyone's
    // place in the same frame.
    for (NavAgent* agent : _agents) agent->Steer(*_mesh);
    _mesh->Walk(seconds);
    for (NavAgent* agent : _agents) agent->Follow(*_mesh, seconds);
}

}  // namespace Engine
