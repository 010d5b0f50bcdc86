/*
 * Drops a point whenever the object has moved far enough, forgets points that are too old, and
 * draws what remains as a ribbon. OnLateFrame keeps _points in order of time, and Submit walks
 * them backwards from the object to the tail.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"

namespace Engine {

void TrailRenderer::Describe(Description<TrailRenderer>& type) {
    type.Base<Renderer>();
    type.ExecutionOrder(engineOrder);
    type.Field("time", &TrailRenderer::time).Above(0);
    type.Field("width", &TrailRenderer::width).Above(0);
    type.Field("widthOverLength", &TrailRenderer::widthOverLength);
    type.Field("colorOverLength", &TrailRenderer::colorOverLength);
    type.Field("spacing", &TrailRenderer::spacing).Above(0);
    type.Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::OnLateFrame() {
    const float now = Time().Now();
    std::erase_if(_points, [&](const Point& point) { return now - point.time > time; });
    const Vector3 position = GetTransform().Position();
    if (emitting && (_points.empty() || Distance(position, _points.back().position) >= spacing)) {
        _points.push_back({position, now});
    }
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawList& list) {
    if (_points.empty()) return;
    const Ref<Material> material = SharedMaterial();
    const Color color = material ? material->color * tint : tint;
    // While emitting, the ribbon reaches to the object itself; afterwards it stays at the newest
    // point and shrinks as points expire.
    const Vector3 head = emitting ? GetTransform().Position() : _points.back().position;

    float length = Distance(head, _points.back().position);
    for (std::size_t i = 1; i < _points.size(); ++i) length += Distance(_points[i - 1].position, _points[i].position);

    float covered = 0;
    Vector3 last = head;
    const auto add = [&](Vector3 position) {
        covered += Distance(std::exchange(last, position), position);
        // With the head at 3 and points at 2 and 0, the length is 3 and `along` runs 0, 1/3, 1.
        const float along = InverseLerp(0, length, covered);
        list.ribbons.Add({position, width * widthOverLength.Evaluate(along), color * colorOverLength.Evaluate(along)});
    };
    add(head);
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) {
        // When not emitting, the head is the newest point, which would otherwise be added twice.
        if (point->position != last) add(point->position);
    }
    list.ribbons.End(material ? material->blend : Blend::Alpha, list.Eye());
}

}  // namespace Engine
