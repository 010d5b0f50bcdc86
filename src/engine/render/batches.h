#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// What differs between the things that one call draws.
struct Instance {
    static Gl::Layout Layout();

    std::array<Vector4, 3> toWorld;  ///< the matrix's rows
    Color color;
    Vector4 finish;  ///< gloss, rim, glow, fog
    Vector4 uv;      ///< scale and offset
    Vector4 core;    ///< of a shape, and its bevel
    Vector3 top;     ///< of a shape
    float firstBone = 0;
};

enum class Deformation { None, Shape, Skin };

/// What the things that one call draws have in common.
struct Batch {
    Gl::Geometry* geometry = nullptr;
    int first = 0;
    int count = 0;
    Deformation deformation = Deformation::None;
    Texture* texture = nullptr;
    Mapping mapping = Mapping::Mesh;
    bool shadowed = true;        ///< whether any of it is within the shadow map's reach
    bool litAtVertices = false;  ///< for what is small on the picture or coarse
    Gl::State state;

    bool operator==(const Batch&) const = default;
};

/// Gathers instances into as few draw calls as their order allows.
class Batches {
public:
    enum class Order {
        NearFirst,  ///< roughly, to spare the shading of what is hidden
        FarFirst,   ///< strictly, for what is blended
    };

    explicit Batches(Order order) : _order(order) {}

    void Clear();
    void Add(const Batch& batch, const Instance& instance, float distance);

    /// Calls `prepare(const Batch&)`, which chooses the program, before each draw.
    template <class Prepare>
    void Draw(Gl::Device& device, Prepare prepare) {
        Upload();
        for (std::size_t first = 0; first < _items.size();) {
            prepare(_groups[_items[first].group].batch);
            first = DrawRun(device, first);
        }
    }

private:
    struct Group {
        Batch batch;
        int band = 0;  ///< of distance, when the near come first
        float nearest = 0;
    };
    struct Item {
        std::size_t group = 0;
        std::size_t instance = 0;
        float distance = 0;
    };

    void Upload();
    /// Gives the item after the run.
    std::size_t DrawRun(Gl::Device& device, std::size_t first);

    Order _order;
    std::vector<Group> _groups;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
    std::vector<Instance> _sorted;
    Gl::Layout _layout = Instance::Layout();
    Gl::Buffer _buffer;
};

}  // namespace Engine
