/*
 * Small components that each switch something at a set moment: creation, injection, start, a
 * change of language, an animator state's entry or a call by described name. Their Describe
 * methods register the fields and methods, and fill in the services before use.
 */
#include "ui/widgets/switches.h"

#include "common/gui/windows/window.h"
#include "common/localization/localization_service.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace Pevrane {

void EnableRendererOnStartUp::Describe(Description<EnableRendererOnStartUp>& type) {
    type.Field("shouldEnable", &EnableRendererOnStartUp::shouldEnable);
}

void EnableRendererOnStartUp::OnCreate() {
    Object().Get<Renderer>().SetEnabled(shouldEnable);
}

void CloseWindowOnGameStart::Describe(Description<CloseWindowOnGameStart>& type) {
    type.Inject(&CloseWindowOnGameStart::Init);
}

void CloseWindowOnGameStart::Init() {
    // Comes before Close, so that an object saved inactive is active when its window is told to
    // close.
    Object().SetActive(true);
    Object().Get<Common::Window>().Close();
}

void EnableOnLanguage::Describe(Description<EnableOnLanguage>& type) {
    type.Field("language", &EnableOnLanguage::language);
    type.Field("disable", &EnableOnLanguage::disable);
    type.Field("target", &EnableOnLanguage::target).Required();
    type.Inject(&EnableOnLanguage::_localization);
}

void EnableOnLanguage::OnStart() {
    // Covers the language that is already current; the subscription covers later changes.
    Apply();
    _localization->OnLanguageChange.Add(this, &EnableOnLanguage::Apply);
}

void EnableOnLanguage::Apply() {
    // The `!=` acts as an exclusive or: with `disable` set and the language matching, true != true
    // hides the target, and another language gives false != true and shows it.
    target->SetActive((language == _localization->CurrentLanguage()) != disable);
}

void BroadcastMessageOnEnter::Describe(Description<BroadcastMessageOnEnter>& type) {
    type.Field("methodName", &BroadcastMessageOnEnter::methodName);
}

void BroadcastMessageOnEnter::OnStateEnter(Animator& animator) {
    if (!methodName.empty()) animator.Object().Broadcast(methodName);
}

void EmitParticles::Describe(Description<EmitParticles>& type) {
    type.Field("particles", &EmitParticles::particles);
    type.Method("Emit", &EmitParticles::Emit);
    type.Method("StopEmit", &EmitParticles::StopEmit);
    type.Method("HardStopEmit", &EmitParticles::HardStopEmit);
}

void EmitParticles::Emit(int id) {
    if (ParticleSystem* system = At(id)) system->Play();
}

void EmitParticles::StopEmit(int id) {
    if (ParticleSystem* system = At(id)) system->Stop();
}

void EmitParticles::HardStopEmit(int id) {
    if (ParticleSystem* system = At(id)) system->StopAndClear();
}

// With three places, ids 0 to 2 pass while -1 and 3 give null, as an empty list does for every id.
ParticleSystem* EmitParticles::At(int id) const {
    return id >= 0 && id < std::ssize(particles) ? particles[id].Get() : nullptr;
}

}  // namespace Pevrane
