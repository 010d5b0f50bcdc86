#pragma once

#include "core/entities/listener_entity.h"
#include "core/entities/processors.h"
#include "engine/scene/wired_event.h"

namespace Pevrane {

class AddDestructibleComponent final : public FlagLinker<&GameEntity::isDestructible> {};

/// Holds the pieces below it fast until one of them is torn off, and then frees them all.
class DestructibleObstacleBehaviour final : public Behaviour, public IAnyTornApartListener {
public:
    static void Describe(Description<DestructibleObstacleBehaviour>& type);

    void Init(Contexts& contexts) { _listener.Renew(contexts.game).AddAnyTornApartListener(this); }
    void OnCreate() override;
    void OnAnyTornApart(GameEntity& entity) override;

    void TearApart();
    bool IsTornApart() const { return _isTornApart; }

    WiredEvent<> tornApart;

private:
    GameListener _listener;
    Ref<NavObstacle> _navObstacle;
    std::vector<Ref<SceneObjectEntity>> _links;
    std::vector<Ref<Rigidbody>> _bodies;
    bool _isTornApart = false;
};

/// A trigger round a destructible that frees its pieces just before the player or something thrown reaches them, so
/// that they give way.
class BreakthroughTrigger final : public Behaviour {
public:
    static void Describe(Description<BreakthroughTrigger>& type);

    void OnTriggerBegin(Collider& other) override;

    Ref<DestructibleObstacleBehaviour> obstacle;
    float minSpeed = 6;  ///< metres per second; slower bodies bounce off
};

}  // namespace Pevrane
