#include "engine/render/shape_meshes.h"

namespace Engine {
namespace {

using Outline = FittedShape::Outline;
using Level = FittedShape::Level;

// By level.
constexpr int stepsPerBevel[] = {2, 1, 1, 1};
constexpr int stepsAround[] = {28, 14, 8, 6};
constexpr int stepsPerQuarterBall[] = {6, 3, 2, 1};
constexpr int stepsAroundTube[] = {12, 6, 4, 4};

bool KeepsBevel(Outline outline, Level level) {
    return level < Level::Rough || outline == Outline::Ball || outline == Outline::Ring;
}

struct ShapeVertex {
    Vector3 corner;  ///< on the core of size 1
    Vector3 normal;
    Vector2 uv;
    float rim = 1;  ///< share of the rim light, which would bleach a flat face that is seen from the side
};

/// A place on the way round the shape, seen from above.
struct Column {
    Vector2 corner;
    float degrees = 0;
};

/// A place on the way from the bottom to the top.
struct Row {
    float outward = 1;  ///< 0 on the axis
    float height = 0;
    float degrees = 0;  ///< of its normal above the level
};

Vector2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float Share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// The last is the first again.
std::vector<Column> Columns(Outline outline, Level level) {
    std::vector<Column> columns;
    if (outline == Outline::Square) {
        const int steps = stepsPerBevel[level];
        for (const float start : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vector2 corner = glm::sign(Direction(start + 45)) / 2.0f;
            for (int i = 0; i <= steps; ++i) columns.push_back({corner, start + 90 * Share(i, steps)});
        }
    } else {
        const int steps = stepsAround[level];
        for (int i = 0; i < steps; ++i)
            columns.push_back({Direction(360 * Share(i, steps)) / 2.0f, 360 * Share(i, steps)});
    }
    columns.push_back(columns.front());
    return columns;
}

/// Without a bevel the caps are flat, and are closed across their rims rather than from a centre of their own. The
/// outer half of a ring's tube keeps the rows that reach its top and bottom.
std::vector<Row> Rows(Outline outline, Level level, Level tube, bool outerHalf) {
    std::vector<Row> rows;
    const auto arc = [&](float height, float from, float to, int steps) {
        for (int i = 0; i <= steps; ++i) rows.push_back({1, height, Lerp(from, to, Share(i, steps))});
    };
    if (outline == Outline::Ring) {
        const int steps = stepsAroundTube[tube];
        arc(0, -180, 180, steps);
        const float reach = 90 + 360.0f / static_cast<float>(steps) - 1;
        if (outerHalf) std::erase_if(rows, [&](const Row& row) { return std::abs(row.degrees) > reach; });
        return rows;
    }
    const int steps = outline == Outline::Ball ? stepsPerQuarterBall[level] : stepsPerBevel[level];
    const bool centred = KeepsBevel(outline, level);
    if (centred) rows.push_back({0, -0.5f, -90});
    arc(-0.5f, -90, 0, steps);
    arc(0.5f, 0, 90, steps);
    if (centred) rows.push_back({0, 0.5f, 90});
    return rows;
}

ShapeVertex VertexAt(Outline outline, const Column& column, const Row& row, float around) {
    const Vector2 rise = Direction(row.degrees);
    const Vector2 out = Direction(column.degrees) * rise.x;
    const Vector3 normal(out.x, rise.y, out.y);
    const bool onCap = std::abs(normal.y) > 0.99f;
    const bool onSide = std::max(std::abs(normal.x), std::abs(normal.z)) > 0.99f;
    const bool flat = outline == Outline::Square ? onCap || onSide : outline == Outline::Round && onCap;
    const float up = outline == Outline::Ball || outline == Outline::Ring ? row.degrees / 180 : row.height;
    return {{column.corner.x * row.outward, row.height, column.corner.y * row.outward},
            normal,
            {up + 0.5f, around},
            flat ? 0.1f : 1};
}

/// Joins a grid of vertices, leaving out the triangles that have no area at that bevel. Without a centre row, the first
/// and the last rows are closed as fans: a box then has two triangles to a cap, and its corners no vertices to spare.
std::vector<std::uint32_t> Stitch(const std::vector<ShapeVertex>& grid, std::uint32_t stride, float bevel,
                                  bool closesRims) {
    std::vector<std::uint32_t> indices;
    const auto place = [&](std::uint32_t index) { return grid[index].corner + grid[index].normal * bevel; };
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (Length(Cross(place(b) - place(a), place(c) - place(a))) > 0.0001f) indices.insert(indices.end(), {a, b, c});
    };
    for (std::uint32_t below = 0, above = stride; above + 1 < grid.size(); ++below, ++above) {
        if ((below + 1) % stride == 0) continue;
        add(below, above, below + 1);
        add(below + 1, above, above + 1);
    }
    if (!closesRims) return indices;
    const auto top = static_cast<std::uint32_t>(grid.size()) - stride;
    for (std::uint32_t i = 1; i + 2 < stride; ++i) {
        add(0, i, i + 1);
        add(top, top + i + 1, top + i);
    }
    return indices;
}

ShapeMeshes::Entry Build(Outline outline, Level level, Level tube, bool outerHalf = false) {
    const std::vector<Column> columns = Columns(outline, level);
    std::vector<ShapeVertex> vertices;
    for (const Row& row : Rows(outline, level, tube, outerHalf)) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            vertices.push_back(VertexAt(outline, columns[i], row, Share(i, columns.size() - 1)));
        }
    }
    const bool bevelled = KeepsBevel(outline, level);
    const std::vector<std::uint32_t> indices =
        Stitch(vertices, static_cast<std::uint32_t>(columns.size()), bevelled ? 0.25f : 0, !bevelled);

    Gl::Geometry geometry({sizeof(ShapeVertex),
                           {{3, offsetof(ShapeVertex, corner)},
                            {3, offsetof(ShapeVertex, normal)},
                            {2, offsetof(ShapeVertex, uv)},
                            {1, offsetof(ShapeVertex, rim)}}});
    geometry.SetVertices(vertices);
    geometry.SetIndices(indices);
    return {std::move(geometry), {0, static_cast<int>(indices.size())}};
}

}  // namespace

FittedShape::FittedShape(const Shape& shape, const Matrix4& toWorld)
    : frame(toWorld), top(shape.taper, shape.taper, 0) {
    const Vector3 scale(Length(toWorld[0]), Length(toWorld[1]), Length(toWorld[2]));
    for (int axis = 0; axis < 3; ++axis) frame[axis] /= scale[axis];
    Vector3 size = shape.size * scale;
    const auto makeRound = [&](int axis) {
        frame[axis] *= size[axis] / size.x;
        size[axis] = size.x;
    };

    // An object that shrinks as a whole keeps its looks.
    bevel = shape.bevel * std::min(1.0f, std::max({scale.x, scale.y, scale.z}));
    switch (shape.kind) {
        case ShapeKind::Box: break;
        case ShapeKind::Wedge: top = {shape.taper, 0, 0.5f}; break;
        case ShapeKind::Cone: top = {}; [[fallthrough]];
        case ShapeKind::Cylinder: outline = Round; break;
        case ShapeKind::Sphere: makeRound(1); [[fallthrough]];
        case ShapeKind::Capsule:
            outline = Ball;
            bevel = size.x / 2;
            break;
        case ShapeKind::Torus:
            outline = Ring;
            bevel = size.x / 4;
            break;
    }
    if (outline != Square) makeRound(2);
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    core = size - 2 * bevel;
}

Level FittedShape::LevelAt(float pixelsPerMetre) const {
    const float curve = pixelsPerMetre * (outline == Square ? 5 * bevel : core.x / 2 + bevel);
    // A ring stays as round as what it girds, lest that show through it.
    return curve > 24 ? Fine : curve > 9 ? Coarse : curve > 3 || outline == Ring ? Rough : Speck;
}

FittedShape::Level FittedShape::TubeLevelAt(float pixelsPerMetre) const {
    const float curve = pixelsPerMetre * bevel;
    return curve > 24 ? Fine : curve > 9 ? Coarse : Rough;
}

Vector4 FittedShape::CoreAt(Level level) const {
    return KeepsBevel(outline, level) ? Vector4(core, bevel) : Vector4(core + 2 * bevel, 0);
}

ShapeMeshes::ShapeMeshes() {
    constexpr Level levels[] = {Level::Fine, Level::Coarse, Level::Rough, Level::Speck};
    for (int outline = 0; outline < Outline::OutlineCount; ++outline) {
        for (const Level level : levels) _entries.push_back(Build(static_cast<Outline>(outline), level, level));
    }
    for (const Level level : levels) {
        for (const Level tube : levels) {
            _rings.push_back(Build(Outline::Ring, level, tube));
            _girdles.push_back(Build(Outline::Ring, level, tube, true));
        }
    }
}

}  // namespace Engine
