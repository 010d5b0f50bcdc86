/*
 * Describes the fields of shapes and models, rejects shapes whose values do not go together, and
 * builds a model's drawable form when it is first asked for.
 */
#include "engine/render/model.h"

#include "engine/render/drawable_model.h"

namespace Engine {

void Describe(EnumDescription<ShapeKind>& kinds) {
    kinds.Values({"Box", "Sphere", "Cylinder", "Capsule", "Cone", "Torus", "Wedge"});
}

void Shape::Describe(Description<Shape>& type) {
    type.Field("kind", &Shape::kind);
    type.Field("size", &Shape::size).Above(0);
    type.Field("at", &Shape::at);
    type.Field("turn", &Shape::turn);
    type.Field("color", &Shape::color);
    type.Field("bevel", &Shape::bevel).AtLeast(0);
    type.Field("taper", &Shape::taper).Range(0, 1);
    type.Field("slot", &Shape::slot).Range(0, 15);
    type.Field("repeat", &Shape::repeat).Range(1, 500);
    type.Field("step", &Shape::step);
    type.Field("alternate", &Shape::alternate);
    type.Field("around", &Shape::around).Range(1, 360);
    type.Field("mirror", &Shape::mirror);
    type.Check([](const Shape& shape) {
        constexpr float mostCopies = 10000;
        const bool hasTop =
            shape.kind == ShapeKind::Box || shape.kind == ShapeKind::Cylinder || shape.kind == ShapeKind::Wedge;
        // A taper of 1 means none, so it is accepted for each kind.
        if (shape.taper != 1 && !hasTop) throw Error("only a box, a cylinder or a wedge can taper");
        if (glm::floor(shape.repeat) != shape.repeat) throw Error("'repeat' takes whole numbers");
        // Multiplied as floats, since the ranges alone allow 500 * 500 * 500 * 360, far beyond a
        // 32-bit int. A repeat of 50 by 20 by 1 with 10 around just passes.
        if (shape.repeat.x * shape.repeat.y * shape.repeat.z * static_cast<float>(shape.around) > mostCopies) {
            throw Error("a shape can have at most {} copies", mostCopies);
        }
        for (int axis = 0; axis < 3; ++axis) {
            // Without a step the copies on that axis would all lie in the same place.
            if (shape.repeat[axis] > 1 && shape.step[axis] == 0) throw Error("'repeat' needs a 'step' on its axes");
        }
    });
}

void Model::Describe(Description<Model>& type) {
    type.Field("shapes", &Model::shapes);
}

Model::Model() = default;
Model::~Model() = default;

DrawableModel& Model::Drawable(AssetLibrary& assets) const {
    // Only the first call builds and uses the assets; later ones return the same object, which the
    // model owns.
    if (!_drawable) _drawable = std::make_unique<DrawableModel>(*this, assets);
    return *_drawable;
}

}  // namespace Engine
