#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/solver/volume.h"

namespace Engine::Physics {

struct Hit {
    const Volume* volume = nullptr;
    Gap gap;

    /// Nearest first, whatever order the tree found them in.
    bool operator<(const Hit& other) const {
        return gap.distance != other.gap.distance ? gap.distance < other.gap.distance
                                                  : volume->Id() < other.volume->Id();
    }
};

/// Finds volumes by their bounds.
class VolumeTree {
public:
    void Add(Volume& volume, TreeLeaf& leaf);
    void Update(const Volume& volume, TreeLeaf& leaf);
    void Remove(TreeLeaf& leaf) { _tree.remove(std::exchange(leaf.node, nullptr)); }
    /// Builds the tree anew when much has been added, since a level's colliders come in a row and would form a chain.
    void Balance();

    /// Calls `visit(const Volume&)` for each whose bounds meet the box.
    template <class Visit>
    void ForEachIn(const Bounds& box, const Visit& visit) const {
        const btDbvtVolume reach = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
        const auto reaches = [&](const btDbvtVolume& node) { return Intersect(node, reach); };
        Walk(_tree.m_root, reaches, [&](const Volume& volume) {
            if (volume.Placed().bounds.Intersects(box)) visit(volume);
        });
    }

    /// Calls `visit(const Hit&)` for each hit on a volume that `accepts` takes.
    template <class Accept, class Visit>
    void ForEachHit(const Sweep& sweep, const Accept& accepts, const Visit& visit) const {
        const Corridor corridor(sweep);
        const auto reaches = [&](const btDbvtVolume& node) { return corridor.Reaches(node); };
        Walk(_tree.m_root, reaches, [&](const Volume& volume) {
            if (!accepts(volume)) return;
            if (const std::optional<Gap> gap = volume.Placed().Cast(sweep)) visit(Hit{&volume, *gap});
        });
    }

    template <class Accept>
    std::optional<Hit> FirstHit(const Sweep& sweep, const Accept& accepts) const {
        std::optional<Hit> first;
        ForEachHit(sweep, accepts, [&](const Hit& hit) {
            if (!first || hit < *first) first = hit;
        });
        return first;
    }

private:
    /// The space that the probe's box passes through.
    struct Corridor {
        explicit Corridor(const Sweep& sweep);
        bool Reaches(const btDbvtVolume& node) const;

        Bounds start;
        Vector3 slowness;  ///< the inverse of the direction
        float length;
    };

    template <class Reaches, class Visit>
    static void Walk(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
        for (; node && reaches(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<const Volume*>(node->data));
            Walk(node->childs[0], reaches, visit);
        }
    }

    btDbvt _tree;
    int _added = 0;
};

}  // namespace Engine::Physics
