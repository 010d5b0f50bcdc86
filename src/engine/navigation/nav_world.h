#pragma once

#include "engine/scene/scene.h"

namespace Engine {

class NavAgent;
class NavMesh;
class NavObstacle;

/// Keeps the navigation mesh in step with the loaded scenes, and moves the agents over it once a frame.
class NavWorld final : public Referable {
public:
    explicit NavWorld(Runtime& runtime);
    ~NavWorld() override;

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle);

private:
    void OnSceneLoaded(Scene& scene);
    void DropMesh();
    void RefreshMesh();
    void Update();

    Runtime& _runtime;
    std::unique_ptr<NavMesh> _mesh;
    bool _hasTriedMesh = false;  ///< one that cannot be made is reported once, and the agents stand still
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
};

}  // namespace Engine
