#include "engine/render/batches.h"

namespace Engine {
namespace {

/// Metres within which all is drawn as one band, and the most bands. Each band reaches twice as far as the one before.
constexpr float firstBand = 4;
constexpr int bandCount = 6;

/// What is drawn a band at a time covers what lies farther before that is shaded, while the calls stay few.
int BandOf(float distance) {
    return distance < firstBand ? 0 : std::min(bandCount - 1, 1 + static_cast<int>(std::log2(distance / firstBand)));
}

}  // namespace

Gl::Layout Instance::Layout() {
    Gl::Layout layout{sizeof(Instance)};
    for (std::size_t offset = 0; offset < sizeof(Instance); offset += sizeof(Vector4)) {
        layout.attributes.push_back({4, offset});
    }
    return layout;
}

void Batches::Clear() {
    _groups.clear();
    _items.clear();
    _instances.clear();
}

void Batches::Add(const Batch& batch, const Instance& instance, float distance) {
    const int band = _order == Order::NearFirst ? BandOf(distance) : 0;
    auto group =
        std::ranges::find_if(_groups, [&](const Group& each) { return each.band == band && each.batch == batch; });
    if (group == _groups.end()) group = _groups.insert(group, {batch, band, distance});
    group->nearest = std::min(group->nearest, distance);
    _items.push_back({static_cast<std::size_t>(group - _groups.begin()), _instances.size(), distance});
    _instances.push_back(instance);
}

void Batches::Upload() {
    if (_items.empty()) return;
    std::ranges::sort(_items, {}, [this](const Item& item) {
        const Group& group = _groups[item.group];
        // What ignores the depth, or shows only where it is hidden, has to come after the rest.
        const bool late = group.batch.state.depthTest != DepthTest::Nearer;
        return _order == Order::NearFirst
                   ? std::tuple(late, group.band, group.nearest, item.group, item.distance, item.instance)
                   : std::tuple(late, 0, -item.distance, item.group, 0.0f, item.instance);
    });
    _sorted.clear();
    for (const Item& item : _items) _sorted.push_back(_instances[item.instance]);
    _buffer.Fill(_sorted);
}

std::size_t Batches::DrawRun(Gl::Device& device, std::size_t first) {
    std::size_t end = first;
    while (end < _items.size() && _items[end].group == _items[first].group) ++end;
    const Batch& batch = _groups[_items[first].group].batch;
    device.Apply(batch.state);
    batch.geometry->SetInstances(_buffer, _layout, first);
    device.Draw(*batch.geometry, batch.first, batch.count, end - first);
    return end;
}

}  // namespace Engine
