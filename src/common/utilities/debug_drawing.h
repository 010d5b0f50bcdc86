#pragma once

#include "engine/math/color.h"
#include "generated/engine_names.h"

// Lines in the world that only a debug build draws: for `duration` seconds of scaled time, or else for this frame.
namespace Pevrane::Common {

namespace DebugExt {

void DrawBox2D(Vector2 origin, Vector2 size, Color color = {});
/// Along x and y, reaching `size` to each side.
void DrawCross(Vector3 point, float size, Color color, float duration = 0);
/// A chord in the x-y plane. `start` and `end` are shares of a turn from the y axis.
void DrawCircleSegment(Vector3 origin, float radius, float start, float end, Color color, float duration = 0);
void DrawCircle(Vector3 origin, float radius, Color color, float duration = 0);

}  // namespace DebugExt

namespace GizmosExt {

/// The rectangle from the box's lower near edge to its upper far one.
void DrawBox(Vector3 origin, Vector3 size, Color color);
void DrawArrow(Vector3 pos, Vector3 direction, Color color, float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);

}  // namespace GizmosExt

}  // namespace Pevrane::Common
