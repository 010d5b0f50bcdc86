/*
 * Builds boxes, crosses, circles and arrows out of single lines, which all go through one DrawLine
 * that does nothing when NDEBUG is defined. Otherwise it needs a current Runtime. Boxes and arrows
 * pass no duration, so they must be drawn again in each frame that is to show them.
 */
#include "common/utilities/debug_drawing.h"

#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {
namespace {

#ifdef NDEBUG
constexpr bool isDebugBuild = false;
#else
constexpr bool isDebugBuild = true;
#endif

void DrawLine(Vector3 from, Vector3 to, Color color, float duration = 0) {
    if (isDebugBuild) Runtime::Current().Get<RenderWorld>().DrawDebugLine(from, to, color, duration);
}

}  // namespace

void DebugExt::DrawBox2D(Vector2 origin, Vector2 size, Color color) {
    GizmosExt::DrawBox({origin, 0}, {size, 0}, color);
}

void DebugExt::DrawCross(Vector3 point, float size, Color color, float duration) {
    for (const Vector3& axis : {Axis::right, Axis::up}) {
        DrawLine(point - axis * size, point + axis * size, color, duration);
    }
}

void DebugExt::DrawCircleSegment(Vector3 origin, float radius, float start, float end, Color color, float duration) {
    const auto at = [&](float turn) {
        // Turn 0 lies on the y axis and 0.25 on the x axis, hence the sine for x.
        return origin + Vector3(std::sin(turn * 2 * pi), std::cos(turn * 2 * pi), 0) * radius;
    };
    DrawLine(at(start), at(end), color, duration);
}

void DebugExt::DrawCircle(Vector3 origin, float radius, Color color, float duration) {
    // A float, so that i / segments is not cut to a whole number; each chord spans 12 degrees.
    constexpr float segments = 30;
    for (int i = 0; i < segments; ++i) {
        DrawCircleSegment(origin, radius, i / segments, (i + 1) / segments, color, duration);
    }
}

void GizmosExt::DrawBox(Vector3 origin, Vector3 size, Color color) {
    const Vector3 low = origin - size / 2.0f;
    const Vector3 high = origin + size / 2.0f;
    // In order around the outline: an origin of 0 and a size of (2, 4, 0) give (-1, -2), (1, -2),
    // (1, 2) and (-1, 2).
    const std::array<Vector3, 4> corners{low, {high.x, low.y, low.z}, high, {low.x, high.y, high.z}};
    for (std::size_t i = 0; i < corners.size(); ++i) DrawLine(corners[i], corners[(i + 1) % corners.size()], color);
}

void GizmosExt::DrawArrow(Vector3 pos, Vector3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    const Vector3 tip = pos + direction;
    DrawLine(pos, tip, color);
    // By default 200 and 160 degrees from the direction, so both strokes run back from the tip, 20
    // degrees off the shaft.
    for (const float angle : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
        DrawLine(tip, tip + LookRotation(direction) * AngleAxis(angle, Axis::up) * Axis::forward * arrowHeadLength,
                 color);
    }
}

}  // namespace Pevrane::Common
