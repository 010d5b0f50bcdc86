#include "engine/physics/solver/touches.h"

#include "engine/physics/contact.h"
#include "engine/physics/solver/simulation.h"

namespace Engine::Physics {
namespace {

std::uint64_t KeyOf(const Volume& a, const Volume& b) {
    return std::uint64_t{std::min(a.Id(), b.Id())} << 32 | std::max(a.Id(), b.Id());
}

bool CanOverlap(const Volume& a, const Volume& b) {
    return !(a.IsScenery() && b.IsScenery()) && a.Meets(b);
}

Vector3 ApproachVelocity(const Volume& volume, Vector3 point) {
    return volume.GetBody() ? volume.GetBody()->ApproachVelocity(point) : Vector3();
}

/// Calls `tell(Behaviour&, const Contact&)`, which makes that callback, on one side of a touch.
template <class Tell>
void TellSide(Hearers& hearers, const Touch& touch, bool first, Behaviour::TouchCallback callback, const Tell& tell) {
    if (!touch.a || !touch.b) return;
    const float sign = first ? 1 : -1;
    const Contact contact{*(first ? touch.a : touch.b), *(first ? touch.b : touch.a), touch.point, touch.normal * sign,
                          touch.relativeVelocity * sign};
    const Ref<SceneObject> object = &contact.own.Object();
    const Rigidbody* body = contact.own.AttachedBody();
    const Ref<SceneObject> bodyObject = body ? &body->Object() : nullptr;
    const auto tellWhileBothExist = [&](Behaviour& behaviour) {
        if (touch.a && touch.b) tell(behaviour, contact);
    };
    hearers.Tell(object, callback, tellWhileBothExist);
    if (bodyObject != object) hearers.Tell(bodyObject, callback, tellWhileBothExist);
}

template <class Tell>
void TellAll(Hearers& hearers, std::span<const Touch> touches, Behaviour::TouchCallback callback, const Tell& tell) {
    for (const Touch& touch : touches) {
        TellSide(hearers, touch, true, callback, tell);
        TellSide(hearers, touch, false, callback, tell);
    }
}

}  // namespace

void TouchList::BeginStep() {
    _continued.assign(_touching.size(), false);
    _begun.clear();
    _ended.clear();
}

std::optional<std::size_t> TouchList::Find(const Volume& a, const Volume& b) const {
    // A search without branches, since whether a pair is found on either side of a key is anyone's guess.
    const std::uint64_t key = KeyOf(a, b);
    if (_keys.empty()) return std::nullopt;
    const std::uint64_t* first = _keys.data();
    for (std::size_t length = _keys.size(); length > 1; length -= length / 2) {
        first = first[length / 2] <= key ? first + length / 2 : first;
    }
    if (*first != key) return std::nullopt;
    return first - _keys.data();
}

bool TouchList::Continue(const Volume& a, const Volume& b) {
    const std::optional<std::size_t> index = Find(a, b);
    if (index) _continued[*index] = true;
    return index.has_value();
}

Touch& TouchList::Begin(const Volume& a, const Volume& b) {
    Touch& touch = _begun.emplace_back(Touch{{KeyOf(a, b), &a.GetCollider(), &b.GetCollider()}});
    touch.found = static_cast<std::uint32_t>(_begun.size());
    return touch;
}

// A pair can be found from both sides in one step, as a trigger that holds a solid and a solid that crossed it, and the
// two finds name the pair in opposite orders. The order of the walks over the trees decides nothing: of two finds at
// one distance, the first given is kept, and the volumes are walked in the order they were enabled.
void TouchList::EndStep() {
    std::ranges::sort(_begun, {},
                      [](const Touch& touch) { return std::tuple(touch.key, touch.distance, touch.found); });
    _begun.erase(std::ranges::unique(_begun, {}, &Pair::key).begin(), _begun.end());

    _merged.clear();
    auto begun = _begun.begin();
    for (std::size_t i = 0; i < _touching.size(); ++i) {
        while (begun != _begun.end() && begun->key < _touching[i].key) _merged.push_back(*begun++);
        if (_continued[i]) {
            _merged.push_back(_touching[i]);
        } else {
            _ended.push_back({_touching[i]});
        }
    }
    _merged.insert(_merged.end(), begun, _begun.end());
    _touching.swap(_merged);
    _keys.clear();
    for (const Pair& pair : _touching) _keys.push_back(pair.key);
}

// Near points keep a contact going but do not begin one, or a resting body would begin many.
void Touches::FindContacts(const Simulation& simulation) {
    _contacts.BeginStep();
    // The points of a pair mostly follow one another, and the list of those that touched does not change meanwhile.
    const Volume* lastA = nullptr;
    const Volume* lastB = nullptr;
    bool lastContinued = false;
    simulation.solver.ForEachContactPoint([&](const Volume& a, const Volume& b, const btManifoldPoint& point) {
        if (&a != lastA || &b != lastB) {
            lastA = &a;
            lastB = &b;
            lastContinued = _contacts.Continue(a, b);
        }
        if (lastContinued || (point.getDistance() > 0 && point.getAppliedImpulse() <= 0)) return;
        Touch& touch = _contacts.Begin(a, b);
        touch.distance = point.getDistance();
        touch.point = FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        touch.normal = FromBullet(point.m_normalWorldOnB);
        touch.relativeVelocity = ApproachVelocity(b, touch.point) - ApproachVelocity(a, touch.point);
    });
    _contacts.EndStep();
}

void Touches::FindOverlaps(const Simulation& simulation) {
    _overlaps.BeginStep();
    ForEachAhead(simulation.volumes, [&](const Volume& each) {
        const Volume* volume = &each;
        // Only what the volume holds itself is read before it is known to take part, and a trigger is in the tree of
        // triggers.
        if (!volume->IsDetected()) return;
        const bool trigger = volume->Tree() == &simulation.triggers;
        if (trigger) {
            FindOverlapsWith(*volume, simulation.solids);
            FindOverlapsWith(*volume, simulation.triggers);
        }
        if (Length(volume->Travel()) <= volume->CoreRadius() / 2) return;
        FindCrossings(*volume, simulation.triggers);
        if (trigger) FindCrossings(*volume, simulation.solids);
    });
    _overlaps.EndStep();
}

void Touches::FindOverlapsWith(const Volume& trigger, const VolumeTree& tree) {
    tree.ForEachIn(trigger.Placed().bounds, [&](const Volume& other) {
        // Two triggers are found from either side; the one enabled later asks.
        if (other.Tree() == trigger.Tree() && other.Id() <= trigger.Id()) return;
        if (!CanOverlap(trigger, other) || !other.Placed().Overlaps(trigger.Placed())) return;
        if (!_overlaps.Continue(trigger, other)) _overlaps.Begin(trigger, other);
    });
}

// What a fast collider passed on its way counts as overlapped for this one step.
void Touches::FindCrossings(const Volume& mover, const VolumeTree& tree) {
    const Capsule end = mover.Placed().Core();
    Bounds reach = end.Box();
    reach.Include(end.Moved(-mover.Travel()).Box());
    tree.ForEachIn(reach, [&](const Volume& other) {
        if (!CanOverlap(mover, other) || _overlaps.Touched(mover, other)) return;
        const Vector3 back = other.Travel() - mover.Travel();
        if (other.Placed().Cast({end, Normalized(back), Length(back)})) _overlaps.Begin(mover, other);
    });
}

void Touches::Tell(Hearers& hearers) const {
    TellAll(hearers, _overlaps.Ended(), Behaviour::TriggerEnd,
            [](Behaviour& hearer, const Contact& contact) { hearer.OnTriggerEnd(contact.other); });
    TellAll(hearers, _contacts.Ended(), Behaviour::ContactEnd,
            [](Behaviour& hearer, const Contact& contact) { hearer.OnContactEnd(contact); });
    TellAll(hearers, _overlaps.Begun(), Behaviour::TriggerBegin,
            [](Behaviour& hearer, const Contact& contact) { hearer.OnTriggerBegin(contact.other); });
    TellAll(hearers, _contacts.Begun(), Behaviour::ContactBegin,
            [](Behaviour& hearer, const Contact& contact) { hearer.OnContactBegin(contact); });
}

}  // namespace Engine::Physics
