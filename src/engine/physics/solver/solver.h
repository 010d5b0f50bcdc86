#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/base/event.h"
#include "engine/math/layer.h"

namespace Engine::Physics {

class Volume;

/// Bullet's world, which sees only solid colliders. Gravity, drag, forces, triggers and queries are done outside it.
/// An object's user pointer is its Body, if it has one, and a shape's is its Volume.
class Solver : private btOverlapFilterCallback {
public:
    explicit Solver(int iterations);

    void Add(btCollisionObject& object, LayerMask layers, LayerMask layersMet);
    /// Does nothing for an object that is not in it.
    void Remove(btCollisionObject& object);
    /// For an object that has changed its place or outline in a way that the solver does not notice.
    void Moved(btCollisionObject& object);
    /// Nothing wakes by itself when what it rests on goes away.
    void WakeAround(const btCollisionObject& object);
    void Add(btTypedConstraint& constraint, bool bodiesCollide);
    void Remove(btTypedConstraint& constraint);
    /// What a joint without a second body holds on to.
    btRigidBody& Ground() { return _ground; }

    void Step(float seconds);
    double Seconds() const { return _seconds; }

    /// Calls `visit(const Volume& a, const Volume& b, const btManifoldPoint&)` for each point of contact, whose normal
    /// points toward a.
    template <class Visit>
    void ForEachContactPoint(const Visit& visit) const {
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                visit(VolumeOf(*manifold.getBody0(), point.m_index0), VolumeOf(*manifold.getBody1(), point.m_index1),
                      point);
            }
        }
    }

    Event<bool> solving;

private:
    static const Volume& VolumeOf(const btCollisionObject& object, int child);
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _constraintSolver;
    btRigidBody _ground{0, nullptr, nullptr};
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_constraintSolver, &_configuration};
    double _seconds = 0;
};

}  // namespace Engine::Physics
