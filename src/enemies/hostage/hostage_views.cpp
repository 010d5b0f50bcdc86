/*
 * Shows what happens to hostages and abductors through animations, a canvas and the way they face.
 * The two entity views find their parts in OnLinked before they register as listeners, so the
 * callbacks use those parts without checking them. The abductor's view and the
 * AbductorAndHostageBehaviour above it share the isAbductorDead flag, which stops the pair from
 * turning.
 */
#include "enemies/hostage/hostage_views.h"

#include "engine/render/camera.h"

namespace Pevrane {
namespace {

constexpr ParameterId rescued{"Rescued"};
constexpr ParameterId safe{"Safe"};
constexpr ParameterId kill{"Kill"};

template <class T>
Ref<T> Required(T* found, const SceneObject& object, std::string_view what) {
    // Failing here names the object that lacks the part, instead of leaving an empty reference to
    // be met in a later callback.
    if (!found) throw ContentError(object.Origin(), "{} has no {}", object.Path(), what);
    return found;
}

Vector3 CameraForward(const Contexts& contexts) {
    return contexts.meta.mainCamera().camera->GetTransform().Forward();
}

}  // namespace

void HostageAnimationBehaviour::OnLinked(GameEntity& entity) {
    _animator = Required(Object().FindInChildren<Animator>(), Object(), "Animator");
    _canvas = Required(Object().FindInChildren<Canvas>(), Object(), "Canvas to call for help on");
    entity.AddRescuedListener(this);
    entity.AddDeadListener(this);
    entity.AddHostageSafeListener(this);
    entity.AddHostageSafeRemovedListener(this);
}

void HostageAnimationBehaviour::OnRescued(GameEntity& entity) {
    _animator->SetTrigger(rescued);
    _canvas->SetEnabled(false);
    // The value comes from the entity, not from _isSafe, so the animator has the current state as
    // the hostage is freed.
    _animator->SetBool(safe, entity.isHostageSafe());
}

void HostageAnimationBehaviour::OnHostageSafe(GameEntity&) {
    // HostageCheckSafeSystem writes the flag in each step, and this guard passes on only a change.
    if (_isSafe) return;
    _isSafe = true;
    _animator->SetBool(safe, true);
}

void HostageAnimationBehaviour::OnHostageSafeRemoved(GameEntity&) {
    if (!_isSafe) return;
    _isSafe = false;
    _animator->SetBool(safe, false);
}

void AbductorAndHostageBehaviour::Describe(Description<AbductorAndHostageBehaviour>& type) {
    type.Field("isAbductorDead", &AbductorAndHostageBehaviour::isAbductorDead);
    type.Inject(&AbductorAndHostageBehaviour::_contexts);
}

void AbductorAndHostageBehaviour::OnFrame() {
    if (isAbductorDead || !_contexts->meta.hasMainCamera()) return;
    const Vector3 forward = CameraForward(*_contexts);
    // Dropping the height keeps the pair upright when the camera looks down: (0.6, -0.8, 0)
    // becomes (0.6, 0, 0).
    GetTransform().SetRotation(LookRotation(Vector3(forward.x, 0, forward.z), Axis::up));
}

void EnemyAbductorAnimationBehaviour::OnLinked(GameEntity& entity) {
    _animator = Required(Object().FindInChildren<Animator>(), Object(), "Animator");
    _pair = Required(Object().FindInParents<AbductorAndHostageBehaviour>(), Object(),
                     "AbductorAndHostageBehaviour above it");
    entity.AddKillHostageListener(this);
    entity.AddDeadListener(this);
    entity.AddGrabbedListener(this);
}

void EnemyAbductorAnimationBehaviour::OnKillHostage(GameEntity&) {
    _animator->SetTrigger(kill);
}

void EnemyAbductorAnimationBehaviour::LetGo() {
    _pair->isAbductorDead = true;
}

void AimAtCameraBehaviour::Describe(Description<AimAtCameraBehaviour>& type) {
    type.Inject(&AimAtCameraBehaviour::_contexts);
}

void AimAtCameraBehaviour::OnStart() {
    // The camera is looked up once. If there is none at the start, the object keeps its own
    // rotation from then on.
    if (_contexts->meta.hasMainCamera()) _camera = &_contexts->meta.mainCamera().camera->GetTransform();
}

void AimAtCameraBehaviour::OnLateFrame() {
    // The object turns against the camera's view direction, not towards its position, so signs at
    // the edge of the picture stand parallel to those in the middle.
    if (_camera) GetTransform().SetRotation(LookRotation(-_camera->Forward(), Axis::up));
}

}  // namespace Pevrane
