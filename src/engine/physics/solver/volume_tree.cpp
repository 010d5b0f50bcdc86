#include "engine/physics/solver/volume_tree.h"

namespace Engine::Physics {
namespace {

/// How far a volume can stray, in metres, before its leaf has to move.
constexpr float slack = 0.15f;

/// How many steps of its last travel a moved leaf reaches ahead, and how far at most, in metres, so that a body in
/// flight leaves its leaf every few steps rather than in each. Most of the pass after a step went into moving leaves.
constexpr float stepsAhead = 4;
constexpr float farthestAhead = 1;

btDbvtVolume ForTree(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

bool Contains(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

}  // namespace

void VolumeTree::Add(Volume& volume, TreeLeaf& leaf) {
    ++_added;
    leaf.box = volume.Placed().bounds.Expanded(slack);
    leaf.node = _tree.insert(ForTree(leaf.box), &volume);
}

void VolumeTree::Update(const Volume& volume, TreeLeaf& leaf) {
    if (Contains(leaf.box, volume.Placed().bounds)) return;
    leaf.box = volume.Placed().bounds.Expanded(slack);
    const Vector3 ahead = glm::clamp(volume.Travel() * stepsAhead, -farthestAhead, farthestAhead);
    leaf.box.min += glm::min(ahead, 0.0f);
    leaf.box.max += glm::max(ahead, 0.0f);
    btDbvtVolume box = ForTree(leaf.box);
    _tree.update(leaf.node, box);
}

void VolumeTree::Balance() {
    if (_added < 32 + _tree.m_leaves / 2) return;
    _added = 0;
    _tree.optimizeTopDown(4);
}

VolumeTree::Corridor::Corridor(const Sweep& sweep) : start(sweep.probe.Box().Expanded(0.001f)), length(sweep.length) {
    for (int axis = 0; axis < 3; ++axis) {
        slowness[axis] = std::abs(sweep.direction[axis]) > 1e-12f ? 1 / sweep.direction[axis] : 1e12f;
    }
}

bool VolumeTree::Corridor::Reaches(const btDbvtVolume& node) const {
    const Vector3 low = (FromBullet(node.Mins()) - start.max) * slowness;
    const Vector3 high = (FromBullet(node.Maxs()) - start.min) * slowness;
    const Vector3 enter = glm::min(low, high);
    const Vector3 leave = glm::max(low, high);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, length});
}

}  // namespace Engine::Physics
