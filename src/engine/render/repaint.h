#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace Engine {

struct Paint {
    static void Describe(Description<Paint>& type);

    Ref<Material> material;
    Color color;
};

/// Gives shared materials another colour on the renderers that are below its object when it is created, so that one set
/// of templates serves many settings. The nearest Repaint that names a material decides.
class Repaint final : public Behaviour {
public:
    static void Describe(Description<Repaint>& type);

    void OnCreate() override;

    std::vector<Paint> paints;
};

}  // namespace Engine
