#pragma once

#include "engine/render/gl.h"
#include "engine/render/model.h"

namespace Engine {

/// A model in the form in which it is drawn.
class DrawableModel {
public:
    /// One copy of a shape.
    struct Piece {
        Shape shape;
        Matrix4 pose;
        /// How far, in the model's metres, it reaches out of a bigger piece of its slot that holds it; infinite when
        /// none does. What lies that little way out of another's shadow adds nothing to it that can be seen.
        float beyondHolder = std::numeric_limits<float>::infinity();
        Color holderColor;         ///< against which it shows
        bool girdsHolder = false;  ///< for a ring, whose tube's inner half then lies hidden in the holder
        int holder = -1;           ///< the index of that piece
        Bounds inHolder;           ///< the box around it in the holder's own space
        /// How far that box reaches out of the holder's along any axis; infinite when the holder is not a box.
        float growsHolder = 0;
    };

    /// A run of a skin's triangles that lie together, and the bones that move them.
    struct Patch {
        int first = 0;
        int count = 0;
        Bounds bounds;  ///< in the model's space
        std::vector<std::uint8_t> bones;
    };

    /// A mesh at one level of detail.
    struct Level {
        Gl::Geometry geometry;
        std::vector<Mesh::Section> sections;
        std::vector<std::vector<Patch>> patches;  ///< of each section, for a skin
    };

    struct Joint {
        std::string name;
        Matrix4 fromModel;  ///< into the bone's space
        float reach = 0;    ///< how far from the bone its vertices lie
    };

    DrawableModel(const Model& model, AssetLibrary& assets);

    /// Null for a model of shapes alone. A model without so many levels gives its last.
    Level* MeshAt(Detail detail) {
        if (_levels.empty()) return nullptr;
        return &_levels[std::min(static_cast<std::size_t>(detail), _levels.size() - 1)];
    }

    std::vector<Piece> pieces;
    std::vector<Joint> joints;
    Bounds bounds;  ///< of the pieces and the mesh

private:
    void AddPieces(const Shape& shape);
    void AddPiece(const Shape& shape, Vector3 at, Quaternion turn);
    void FindHolders();
    void AddLevel(Mesh mesh);
    void FindPatches(const Mesh& mesh, Level& level) const;
    void Include(const Bounds& more);

    std::vector<Level> _levels;
    bool _hasBounds = false;
};

}  // namespace Engine
