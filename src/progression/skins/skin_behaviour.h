#pragma once

#include "core/entities/listener_entity.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

class HandsAnimationBehaviour;
class Skin;

/// Puts the hands of the worn skin below its object, and has the hands animation drive them.
class SkinBehaviour final : public Behaviour, public IAnyCurrentSkinListener {
public:
    static void Describe(Description<SkinBehaviour>& type);

    void OnCreate() override;
    void OnDestroy() override { _listener.Destroy(); }
    void OnAnyCurrentSkin(MetaEntity&, Ref<Skin> value) override { Apply(*value); }

private:
    void Apply(const Skin& skin);

    Contexts* _contexts = nullptr;
    Ref<HandsAnimationBehaviour> _hands;
    Ref<SceneObject> _graphics;
    MetaListener _listener;
};

}  // namespace Pevrane
