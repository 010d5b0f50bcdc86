#include "engine/physics/solver/start_check.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/physics/solver/link.h"
#include "engine/physics/solver/simulation.h"

namespace Engine::Physics {
namespace {

bool InSameFile(const Location& a, const Location& b) {
    return a.file == b.file || (a.file && b.file && *a.file == *b.file);
}

/// What was built, in a form that can be searched.
class Built {
public:
    Built(std::span<SceneObject* const> objects, const Simulation& simulation)
        : _objects(objects.begin(), objects.end()) {
        std::ranges::sort(_objects);
        for (const Volume* volume : simulation.volumes) {
            if (volume->IsDetected() && !volume->IsTrigger() && Holds(&volume->GetCollider().Object())) {
                _volumes.push_back(volume);
            }
        }
        _sortedVolumes = _volumes;
        std::ranges::sort(_sortedVolumes);
    }

    bool Holds(const SceneObject* object) const { return std::ranges::binary_search(_objects, object); }
    bool Holds(const Volume* volume) const { return std::ranges::binary_search(_sortedVolumes, volume); }
    /// The solid colliders, in the order they were enabled.
    std::span<const Volume* const> Volumes() const { return _volumes; }

    /// Also says where the copy that holds it was placed, when that was in another file, since the same template
    /// may be copied many times.
    std::string Describe(const SceneObject& object, bool withOrigin) const {
        const SceneObject* top = &object;
        while (Holds(top->Parent())) top = top->Parent();
        const SceneObject* placed = &object;
        while (placed != top && !InSameFile(placed->Origin(), top->Origin())) placed = placed->Parent();

        std::vector<std::string> places;
        if (withOrigin) places.push_back(object.Origin().ToString());
        if (placed != &object) places.push_back("in the copy at " + placed->Origin().ToString());
        if (places.empty()) return object.Path();
        return fmt::format("{} ({})", object.Path(), fmt::join(places, ", "));
    }

private:
    std::vector<SceneObject*> _objects;
    std::vector<const Volume*> _volumes;
    std::vector<const Volume*> _sortedVolumes;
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

void CheckCount(const Simulation& simulation, const Built& built) {
    if (simulation.bodies.size() <= mostBodies) return;
    const auto over = std::find_if(simulation.bodies.begin() + mostBodies, simulation.bodies.end(),
                                   [&](const Body* body) { return built.Holds(&body->Owner().Object()); });
    if (over == simulation.bodies.end()) throw Error("there can be at most {} bodies at once", mostBodies);
    const SceneObject& object = (*over)->Owner().Object();
    throw ContentError(object.Origin(), "{} would be body number {}, and there can be at most {} at once",
                       built.Describe(object, false), over - simulation.bodies.begin() + 1, mostBodies);
}

}  // namespace

// The later of two dynamic bodies is the one that is said to start inside the other.
void CheckStart(Simulation& simulation, std::span<SceneObject* const> objects) {
    simulation.Refresh();
    const Built built(objects, simulation);
    CheckCount(simulation, built);

    std::optional<Figures> figures;
    for (const Volume* volume : built.Volumes()) {
        if (!volume->IsDynamic()) continue;
        simulation.solids.ForEachIn(volume->Placed().bounds, [&](const Volume& other) {
            if (&other == volume || !built.Holds(&other)) return;
            if (other.IsDynamic() ? other.Id() > volume->Id() : !other.IsScenery()) return;
            if (!volume->Meets(other)) return;

            float allowed = std::min(deepestStart, HalfThickness(*volume));
            if (other.IsDynamic()) allowed = std::min(allowed, HalfThickness(other));
            const float depth = volume->Placed().Depth(other.Placed());
            if (depth <= allowed) return;
            if (!figures) figures.emplace(simulation);
            if (other.IsDynamic() && figures->Together(*volume->GetBody(), *other.GetBody())) return;

            const SceneObject& own = volume->GetCollider().Object();
            throw ContentError(own.Origin(), "{} starts {:.2f} m inside {}, and a body may start at most {:.2f} m in",
                               built.Describe(own, false), depth, built.Describe(other.GetCollider().Object(), true),
                               allowed);
        });
    }
}

}  // namespace Engine::Physics
