#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector3 normal = Axis::up;
    Color color;  ///< multiplies the material's
    Vector2 uv;
    std::array<std::uint8_t, 4> bones{};  ///< indices into the model's bones
    Vector4 weights{1, 0, 0, 0};          ///< they add up to 1
};

/// Triangles. One with corners a, b, c faces along Cross(b - a, c - a).
struct Mesh {
    /// A run of indices that is drawn with one of the renderer's materials.
    struct Section {
        int first = 0;
        int count = 0;
        int slot = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;  ///< without any, all of it is drawn with the first material
};

/// A joint that moves a mesh's vertices. A scene object of the same name poses it.
struct Bone {
    std::string name;
    Matrix4 bindPose;  ///< from the bone's space to the model's, in the pose in which the mesh was built
};

/// The coarse level is for what is far away; the rough one for what is farther still, and for shadows.
enum class Detail { Fine, Coarse, Rough };

}  // namespace Engine
