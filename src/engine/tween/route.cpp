#include "engine/tween/route.h"

#include "engine/reflect/codec.h"

namespace Engine {
namespace {

constexpr int stepsPerBend = 24;
/// Points that are nearer than this, in metres, are one point.
constexpr float samePoint = 0.0001f;

bool IsSamePoint(Vector3 a, Vector3 b) {
    return Distance(a, b) < samePoint;
}

Vector3 OnBend(Vector3 from, Vector3 corner, Vector3 to, float t) {
    return Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t);
}

/// On the curve that leaves `from` and arrives at `to` in the given directions.
Vector3 OnCurve(Vector3 from, Vector3 leaving, Vector3 to, Vector3 arriving, float t) {
    const float reach = Distance(from, to) / 3;
    const Vector3 first = from + leaving * reach;
    const Vector3 second = to - arriving * reach;
    return Lerp(OnBend(from, first, second, t), OnBend(first, second, to, t), t);
}

/// The direction in which a smooth curve passes `point`. It does not depend on how far off the neighbours are, so a
/// short stretch beside a long one makes no loop.
Vector3 Heading(Vector3 before, Vector3 point, Vector3 after) {
    return Normalized(Normalized(point - before) + Normalized(after - point));
}

}  // namespace

void Describe(EnumDescription<RouteShape>& type) {
    type.Values({"Straight", "Rounded", "Smooth"});
}

Route::Route(std::vector<Vector3> points, RouteShape shape, bool closed, float cornerSize) : _closed(closed) {
    if (points.empty()) return;
    if (closed) points.push_back(points.front());
    points.erase(std::unique(points.begin(), points.end(), IsSamePoint), points.end());

    _points = {points.front()};
    if (shape == RouteShape::Smooth) {
        AddSmooth(points);
    } else {
        AddRounded(points, shape == RouteShape::Rounded ? cornerSize : 0);
    }
}

void Route::Extend(Vector3 point) {
    if (IsSamePoint(_points.back(), point)) return;
    _distances.push_back(Length() + Distance(_points.back(), point));
    _points.push_back(point);
}

void Route::AddRounded(const std::vector<Vector3>& points, float cornerSize) {
    // Where a corner's bend begins and ends.
    const auto bendAt = [cornerSize](Vector3 before, Vector3 corner, Vector3 after) {
        const float size = std::min({cornerSize, Distance(before, corner) / 2, Distance(corner, after) / 2});
        return std::pair(corner + Normalized(before - corner) * size, corner + Normalized(after - corner) * size);
    };
    const auto follow = [this](const auto& curve) {
        for (int step = 0; step <= stepsPerBend; ++step) Extend(curve(static_cast<float>(step) / stepsPerBend));
    };
    // A closed route swings through its first point instead of cutting it, since that is where its follower stands.
    const bool swings = _closed && points.size() > 2;
    const Vector3 start = points.front();
    const Vector3 before = swings ? points[points.size() - 2] : start;
    const Vector3 after = swings ? points[1] : start;
    const Vector3 heading = Heading(before, start, after);
    const auto swing = bendAt(before, start, after);
    if (swings) follow([&](float t) { return OnCurve(start, heading, swing.second, Normalized(after - start), t); });
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const auto bend = bendAt(points[i - 1], points[i], points[i + 1]);
        follow([&](float t) { return OnBend(bend.first, points[i], bend.second, t); });
    }
    if (swings) follow([&](float t) { return OnCurve(swing.first, Normalized(start - before), start, heading, t); });
    Extend(points.back());
}

void Route::AddSmooth(const std::vector<Vector3>& points) {
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[i + 1];
        const Vector3 before = i > 0 ? points[i - 1] : _closed ? points[last - 1] : from;
        const Vector3 after = i + 1 < last ? points[i + 2] : _closed ? points[1] : to;
        for (int step = 1; step <= stepsPerBend; ++step) {
            const float t = static_cast<float>(step) / stepsPerBend;
            Extend(OnCurve(from, Heading(before, from, to), to, Heading(from, to, after), t));
        }
    }
}

Vector3 Route::PointAt(float distance) const {
    if (_closed && Length() > 0) distance = Repeat(distance, Length());
    if (distance <= 0) return _points.front();
    if (distance >= Length()) return _points.back();
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

Vector3 Route::DirectionAt(float distance, float ahead) const {
    // Near the end of an open route the gap closes, but never so far that the direction is lost.
    if (!_closed) distance = std::min(distance, Length() - std::min(ahead, 0.05f));
    return Normalized(PointAt(distance + ahead) - PointAt(distance));
}

}  // namespace Engine
