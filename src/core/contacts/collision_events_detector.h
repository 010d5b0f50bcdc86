#pragma once

#include "core/entities/processors.h"

namespace Pevrane {

/// Turns its object's contacts into Input entities, which last until the end of the physics step.
class CollisionEventsDetector final : public EntityView {
public:
    static void Describe(Description<CollisionEventsDetector>& type);

    void OnTriggerBegin(Collider& other) override { CreateTriggerEvent(other, CollisionEventType::Enter); }
    void OnTriggerEnd(Collider& other) override { CreateTriggerEvent(other, CollisionEventType::Exit); }
    void OnContactBegin(const Contact& contact) override { CreateCollisionEvent(contact, CollisionEventType::Enter); }
    void OnContactEnd(const Contact& contact) override { CreateCollisionEvent(contact, CollisionEventType::Exit); }

    bool onlyEntities = false;  ///< ignores objects that have no SceneObjectEntity

private:
    void CreateTriggerEvent(Collider& other, CollisionEventType type);
    void CreateCollisionEvent(const Contact& contact, CollisionEventType type);
    bool Ignores(const Collider& other) const;
};

}  // namespace Pevrane
