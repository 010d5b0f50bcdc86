#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/material.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

namespace WorldUiExtensions {

/// A copy of `source`, or a plain material when that is null, with another depth test.
std::unique_ptr<Material> GetModifiedMaterial(const Material* source, DepthTest comparison);
/// Gives an image on a canvas in the world such a copy of its material.
void SetOnTop(Graphic& image, DepthTest comparison);

}  // namespace WorldUiExtensions

/// Lets the Image on its object show through the world.
class DrawImageOverEverything final : public Behaviour {
public:
    static void Describe(Description<DrawImageOverEverything>& type);

    void OnStart() override;

    DepthTest comparison = DepthTest::Always;
};

/// Lets every Image and RawImage below it show through the world.
class WorldUiOverEverythingRecursively final : public Behaviour {
public:
    static void Describe(Description<WorldUiOverEverythingRecursively>& type);

    void OnCreate() override;

    DepthTest comparison = DepthTest::Always;
};

}  // namespace Pevrane::Common
