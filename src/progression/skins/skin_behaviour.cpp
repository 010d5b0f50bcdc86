/*
 * Shows the worn skin as a child of this object, once at creation and again whenever the current
 * skin changes. Both ways go through Apply, which swaps the child and hands its Animator to the
 * hands found among the parents.
 */
#include "progression/skins/skin_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/presentation/hands.h"
#include "progression/skins/skin.h"

namespace Pevrane {

void SkinBehaviour::Describe(Description<SkinBehaviour>& type) {
    type.Inject(&SkinBehaviour::_contexts);
}

void SkinBehaviour::OnCreate() {
    _listener.Renew(_contexts->meta).AddAnyCurrentSkinListener(this);
    _hands = Object().FindInParents<HandsAnimationBehaviour>();
    // The listener reports changes, so a skin put on before this object existed is applied here.
    if (_contexts->meta.hasCurrentSkin()) Apply(*_contexts->meta.currentSkin().value);
}

void SkinBehaviour::Apply(const Skin& skin) {
    // The name given to the child below is what this compares, so wearing the same skin again
    // rebuilds nothing.
    if (_graphics && _graphics->Name() == skin.Name()) return;
    Transform& holder = GetTransform();
    if (_graphics && !holder.Children().empty()) holder.Children().front()->Object().Destroy();
    SceneObject& graphics = GetRuntime().Scenes().Instantiate(*skin.graphics, {.parent = &holder});
    graphics.GetTransform().SetLocalPosition({});
    graphics.GetTransform().SetLocalRotation({});
    graphics.GetTransform().SetLocalScale(Vector3(1));
    graphics.SetName(skin.Name());
    _graphics = &graphics;
    if (auto* animator = graphics.FindInChildren<Animator>(); animator && _hands) _hands->ChangeAnimator(*animator);
}

}  // namespace Pevrane
