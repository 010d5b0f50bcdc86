#include "engine/physics/solver/start_check.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/physics/solver/link.h"
#include "engine/physics/solver/simulation.h"
#include "engine/scene/runtime.h"

namespace Engine::Physics {
namespace {

bool InSameFile(const Location& a, const Location& b) {
    return a.file == b.file || (a.file && b.file && *a.file == *b.file);
}

/// The root of the copy that Instantiate made and that holds the object, if any.
const SceneObject* CopyHolding(const SceneObject& object) {
    const SceneObject* above = &object;
    while (above && !above->IsInstantiated()) above = above->Parent();
    return above;
}

bool IsUnder(const SceneObject& object, const SceneObject& root) {
    const SceneObject* above = &object;
    while (above && above != &root) above = above->Parent();
    return above;
}

/// Also says where the copy that holds it was placed, when that was in another file, since the same template may be
/// copied many times.
std::string Describe(const SceneObject& object, bool withOrigin) {
    const SceneObject* top = CopyHolding(object);
    if (!top) {
        for (top = &object; top->Parent();) top = top->Parent();
    }
    const SceneObject* placed = &object;
    while (placed != top && !InSameFile(placed->Origin(), top->Origin())) placed = placed->Parent();

    std::vector<std::string> places;
    if (withOrigin) places.push_back(object.Origin().ToString());
    if (placed != &object) places.push_back("in the copy at " + placed->Origin().ToString());
    if (places.empty()) return object.Path();
    return fmt::format("{} ({})", object.Path(), fmt::join(places, ", "));
}

/// What was built or has come to life, in a form that can be searched.
class Arrivals {
public:
    explicit Arrivals(std::span<SceneObject* const> objects) : _objects(objects.begin(), objects.end()) {
        std::ranges::sort(_objects);
    }

    bool Holds(const SceneObject* object) const { return std::ranges::binary_search(_objects, object); }
    bool Holds(const Volume& volume) const { return Holds(&volume.GetCollider().Object()); }

    /// The solid colliders of their dynamic bodies, in the order they were enabled.
    std::span<const Volume* const> Checked() const { return _checked; }
    void Check(std::vector<const Volume*> volumes) {
        _checked = std::move(volumes);
        std::ranges::sort(_checked, {}, &Volume::Id);
    }

private:
    std::vector<SceneObject*> _objects;
    std::vector<const Volume*> _checked;
};

/// The bodies that joints tie together, directly or through others, as they do the bones of a figure.
class Figures {
public:
    explicit Figures(const Simulation& simulation) {
        for (const Link* link : simulation.links) {
            const auto [own, other] = link->Bodies();
            if (!own || !other) continue;
            const Body* first = Find(&Body::Of(*own));
            const Body* second = Find(&Body::Of(*other));
            if (first != second) _parents[first] = second;
        }
    }

    bool Together(const Body& a, const Body& b) { return Find(&a) == Find(&b); }

private:
    const Body* Find(const Body* body) {
        const auto parent = _parents.find(body);
        if (parent == _parents.end()) return body;
        return parent->second = Find(parent->second);
    }

    std::unordered_map<const Body*, const Body*> _parents;
};

/// Half the least extent of its shape.
float HalfThickness(const Volume& volume) {
    const Vector3 half = volume.Placed().shape->bounds.Extents();
    return std::min({half.x, half.y, half.z});
}

/// The bodies of the arrivals that come after the most that can be live, in the order they were enabled.
std::vector<const Body*> BodiesOverLimit(const Simulation& simulation, const Arrivals& arrivals) {
    std::vector<const Body*> over;
    for (std::size_t i = mostBodies; i < simulation.bodies.size(); ++i) {
        if (arrivals.Holds(&simulation.bodies[i]->Owner().Object())) over.push_back(simulation.bodies[i]);
    }
    return over;
}

std::string OverLimit(const Simulation& simulation, const Body& body) {
    const auto number = std::ranges::find(simulation.bodies, &body) - simulation.bodies.begin() + 1;
    return fmt::format("{} would be body number {}, and there can be at most {} at once",
                       Describe(body.Owner().Object(), false), number, mostBodies);
}

/// A dynamic body that starts deep inside what it meets.
struct DeepStart {
    const Volume& volume;
    const Volume& other;
    float depth;
    float allowed;

    std::string Describe() const {
        return fmt::format("{} starts {:.2f} m inside {}, and a body may start at most {:.2f} m in",
                           Physics::Describe(volume.GetCollider().Object(), false), depth,
                           Physics::Describe(other.GetCollider().Object(), true), allowed);
    }
};

/// Calls `found(const DeepStart&)` once for each checked collider of the arrivals that starts deep inside another of
/// theirs, or inside a static collider that `reaches(volume, other)` lets it be checked against. Of two dynamic bodies,
/// the later is the one that starts inside the other.
template <class Reaches, class Found>
void FindDeepStarts(Simulation& simulation, const Arrivals& arrivals, const Reaches& reaches, const Found& found) {
    std::optional<Figures> figures;
    for (const Volume* volume : arrivals.Checked()) {
        bool deep = false;
        simulation.solids.ForEachIn(volume->Placed().bounds, [&](const Volume& other) {
            if (deep || &other == volume || !(arrivals.Holds(other) || reaches(*volume, other))) return;
            if (other.IsDynamic() ? other.Id() > volume->Id() : !other.IsScenery()) return;
            if (!volume->Meets(other)) return;

            float allowed = std::min(deepestStart, HalfThickness(*volume));
            if (other.IsDynamic()) allowed = std::min(allowed, HalfThickness(other));
            const float depth = volume->Placed().Depth(other.Placed());
            if (depth <= allowed) return;
            if (!figures) figures.emplace(simulation);
            if (other.IsDynamic() && figures->Together(*volume->GetBody(), *other.GetBody())) return;
            deep = true;
            found(DeepStart{*volume, other, depth, allowed});
        });
    }
}

/// Says what failed first, and that it and the others that failed in the same way have been destroyed.
std::string Refusal(const std::string& first, const SceneObject& named, const SceneObject& destroyed,
                    std::size_t others, std::string_view way) {
    std::string said = first;
    said += &named == &destroyed ? ", so it was" : fmt::format(", so {} was", destroyed.Path());
    said += " destroyed as it came to life";
    if (others == 1) said += fmt::format(", and so was one more body {}", way);
    if (others > 1) said += fmt::format(", and so were {} more bodies {}", others, way);
    return said;
}

}  // namespace

void CheckStart(Simulation& simulation, std::span<SceneObject* const> objects) {
    simulation.Refresh();
    Arrivals built(objects);
    if (const std::vector<const Body*> over = BodiesOverLimit(simulation, built); !over.empty()) {
        throw ContentError(over.front()->Owner().Object().Origin(), "{}", OverLimit(simulation, *over.front()));
    }
    if (simulation.bodies.size() > mostBodies) throw Error("there can be at most {} bodies at once", mostBodies);

    std::vector<const Volume*> checked;
    for (const Volume* volume : simulation.volumes) {
        if (volume->IsDetected() && !volume->IsTrigger() && volume->IsDynamic() && built.Holds(*volume)) {
            checked.push_back(volume);
        }
    }
    built.Check(std::move(checked));
    FindDeepStarts(
        simulation, built, [](const Volume&, const Volume&) { return false; },
        [](const DeepStart& found) {
            throw ContentError(found.volume.GetCollider().Object().Origin(), "{}", found.Describe());
        });
}

// What fails here has been switched on already, so it is reported and destroyed, and the rest goes on. Destroying it
// takes it out of the world before the next step, as a failed load is, and no later activation can bring it back.
void CheckArrivals(Simulation& simulation, std::span<SceneObject* const> objects, std::vector<SceneObject*>& refused) {
    Logbook& log = simulation.runtime.Log();
    Arrivals arrived(objects);
    const std::vector<const Body*> over = BodiesOverLimit(simulation, arrived);
    if (!over.empty()) {
        const SceneObject& first = over.front()->Owner().Object();
        const ContentError error(first.Origin(), "{}", OverLimit(simulation, *over.front()));
        log.Report(Refusal(error.what(), first, first, over.size() - 1, "past the limit"));
        for (const Body* body : over) refused.push_back(&body->Owner().Object());
    }

    // Found through the bodies, which are far fewer than the objects' components. A collider that comes to life under a
    // body that was live already only adds to that body, which is not checked again.
    std::vector<const Volume*> checked;
    for (const Body* body : simulation.bodies) {
        if (!body->IsDynamic() || !arrived.Holds(&body->Owner().Object())) continue;
        if (std::ranges::find(over, body) != over.end()) continue;
        for (const Volume* volume : body->volumes) {
            if (!volume->IsTrigger()) checked.push_back(volume);
        }
    }
    if (checked.empty()) return;
    simulation.Refresh();
    std::erase_if(checked, [](const Volume* volume) { return !volume->IsDetected(); });
    arrived.Check(std::move(checked));

    // The loose bodies that were live already lie where the game has put them, and a copy that the game has placed is
    // its own affair.
    const auto reaches = [](const Volume& volume, const Volume& other) {
        const SceneObject* copy = CopyHolding(volume.GetCollider().Object());
        return other.IsScenery() && (!copy || IsUnder(other.GetCollider().Object(), *copy));
    };
    struct Failure {
        std::string said;
        const SceneObject* named;
        const SceneObject* destroyed;
    };
    std::optional<Failure> first;
    std::vector<SceneObject*> failed;
    FindDeepStarts(simulation, arrived, reaches, [&](const DeepStart& found) {
        const SceneObject& own = found.volume.GetCollider().Object();
        SceneObject& body = found.volume.GetBody()->Owner().Object();
        if (!first) first = Failure{ContentError(own.Origin(), "{}", found.Describe()).what(), &own, &body};
        if (std::ranges::find(failed, &body) == failed.end()) failed.push_back(&body);
    });
    if (!first) return;
    log.Report(Refusal(first->said, *first->named, *first->destroyed, failed.size() - 1, "that started too deep"));
    refused.insert(refused.end(), failed.begin(), failed.end());
}

}  // namespace Engine::Physics
