/*
 * Feeds solid objects and joints to Bullet and decides what it may pair and how contacts behave. A
 * pair has to pass needBroadphaseCollision, then LayersMeet for the children of compounds.
 * DescribePoint marks each new point with the children that touch, which VolumeOf later turns back
 * into volumes. Sleeping bodies do not notice changes around them, so adding, removing and moving
 * an object wakes its neighbours, found through its broadphase proxy.
 */
#include "engine/physics/solver/solver.h"

#include <chrono>

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/solver/body.h"

namespace Engine::Physics {
namespace {

/// An impact slower than this, in metres per second, does not bounce, or nothing springy would come to rest.
constexpr float slowestBounce = 1;

const Volume* VolumeIn(const btCollisionShape* shape) {
    return static_cast<const Volume*>(shape->getUserPointer());
}

/// A triangle is no collider, but the mesh that it is part of is.
const Volume& VolumeIn(const btCollisionObjectWrapper* part) {
    const Volume* volume = VolumeIn(part->getCollisionShape());
    // Climbs until a shape carries a volume, so there has to be one somewhere up the chain.
    return volume ? *volume : VolumeIn(part->m_parent);
}

bool LayersMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const Volume* a = VolumeIn(first);
    const Volume* b = VolumeIn(second);
    // A shape without a volume is let through. Only one side's mask is asked, so the order of the
    // two does not matter only while the layers' matrix is symmetric.
    return !a || !b || a->LayersMet().Contains(b->GetLayer());
}

/// A body that is driven against another step after step would rattle if it bounced.
bool IsSteered(const Volume& volume) {
    return volume.GetBody() && volume.GetBody()->linear.dictated;
}

/// Gives a new point the surfaces of its two colliders, and notes which they are.
bool DescribePoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                   const btCollisionObjectWrapper* second, int, int) {
    const Volume& a = VolumeIn(first);
    const Volume& b = VolumeIn(second);
    // Friction of 0.4 and 0.9 gives 0.6, and 0 on either side gives 0, while for bounce the
    // springier side decides.
    point.m_combinedFriction = std::sqrt(a.GetCollider().Friction() * b.GetCollider().Friction());
    point.m_combinedRestitution =
        IsSteered(a) || IsSteered(b) ? 0 : std::max(a.GetCollider().Bounce(), b.GetCollider().Bounce());
    point.m_index0 = a.childIndex;
    point.m_index1 = b.childIndex;
    return true;
}

const Body* BodyOf(const btBroadphaseProxy* proxy) {
    return static_cast<const Body*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

void WakeBodiesOf(btTypedConstraint& constraint) {
    constraint.getRigidBodyA().activate();
    constraint.getRigidBodyB().activate();
}

}  // namespace

Solver::Solver(int iterations) {
    // These hooks are global to Bullet, so every Solver shares them and they must not depend on
    // any one of them.
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = LayersMeet;
    gContactAddedCallback = DescribePoint;
    _world.getPairCache()->setOverlapFilterCallback(this);
    _world.setGravity({0, 0, 0});
    // Bullet then updates the boxes of active objects only, so one that is moved while static or
    // asleep needs Moved.
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = iterations;
    _world.getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
}

void Solver::Add(btCollisionObject& object, LayerMask layers, LayerMask layersMet) {
    // Unless one of the two objects has this flag, Bullet does not call DescribePoint for their
    // contacts.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        _world.addRigidBody(body, static_cast<int>(layers.bits), static_cast<int>(layersMet.bits));
    } else {
        _world.addCollisionObject(&object, static_cast<int>(layers.bits), static_cast<int>(layersMet.bits));
    }
    WakeAround(object);
}

void Solver::Remove(btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    WakeAround(object);
    _world.removeCollisionObject(&object);
}

void Solver::Moved(btCollisionObject& object) {
    // The first wake uses the old box and the second the new one, to reach both what may have lost
    // its support and what is now touched.
    WakeAround(object);
    _world.updateSingleAabb(&object);
    WakeAround(object);
}

void Solver::WakeAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            if (proxy->m_collisionFilterGroup & layersMet)
                static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
        int layersMet = 0;
    } waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    waker.layersMet = proxy.m_collisionFilterMask;
    _broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void Solver::Add(btTypedConstraint& constraint, bool bodiesCollide) {
    _world.addConstraint(&constraint, !bodiesCollide);
    WakeBodiesOf(constraint);
    // Ground is not put into the world here and so has no proxy. As only a is tested for one,
    // Ground belongs on side A.
    btBroadphaseProxy* a = constraint.getRigidBodyA().getBroadphaseHandle();
    btBroadphaseProxy* b = constraint.getRigidBodyB().getBroadphaseHandle();
    // Points of contact from before the joint would otherwise go on pushing.
    btBroadphasePair* pair = a && !bodiesCollide ? _world.getPairCache()->findPair(a, b) : nullptr;
    if (pair) _world.getPairCache()->cleanOverlappingPair(*pair, &_dispatcher);
}

void Solver::Remove(btTypedConstraint& constraint) {
    _world.removeConstraint(&constraint);
    WakeBodiesOf(constraint);
}

void Solver::Step(float seconds) {
    solving.Raise(true);
    const auto start = std::chrono::steady_clock::now();
    // With 0 substeps Bullet takes the whole time as one step, so 0.02 s is not cut up by its own
    // 1/60 s.
    _world.stepSimulation(seconds, 0);
    _seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    solving.Raise(false);
}

const Volume& Solver::VolumeOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    return *VolumeIn(shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getChildShape(child) : shape);
}

bool Solver::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // This callback replaces Bullet's own test of groups and masks, so that test has to be made
    // here.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    const Body* first = BodyOf(a);
    const Body* second = BodyOf(b);
    const bool wanted = (first && first->WantsContacts()) || (second && second->WantsContacts());
    return wanted && !(first && second && first->RidesWith(*second));
}

}  // namespace Engine::Physics
