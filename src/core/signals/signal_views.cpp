/*
 * Connects interface objects through signals instead of direct references. Buttons and wired calls
 * raise signals into the Meta context, and receivers there are told of each one and compare it
 * with their own lists. A match opens or closes a window, switches an object on or off, or raises
 * a wired event.
 */
#include "core/signals/signal_views.h"

#include "common/gui/windows/window.h"
#include "engine/canvas/button.h"
#include "engine/tween/tween_animation.h"

namespace Pevrane {
namespace {

// An empty list matches nothing, so a receiver whose lists are left empty ignores every signal.
bool Lists(const Signals& signals, Ref<Signal> signal) {
    return std::ranges::find(signals, signal) != signals.end();
}

}  // namespace

void SignalButton::Describe(Description<SignalButton>& type) {
    type.Field("signal", &SignalButton::signal).Required();
    type.Method("Click", &SignalButton::Click);
    type.Inject(&SignalButton::_contexts);
}

void SignalButton::OnCreate() {
    Object().Get<Button>().onClick.Add(this, &SignalButton::Click);
}

void SignalEvent::Describe(Description<SignalEvent>& type) {
    type.Field("signals", &SignalEvent::signals);
    type.Method("Signal", &SignalEvent::Signal);
    type.Inject(&SignalEvent::_contexts);
}

void SignalEvent::Signal() {
    // Raises in list order; a signal listed twice is raised twice.
    for (const auto& signal : signals) RaiseSignal(*_contexts, signal);
}

void SignalReceiver::Describe(Description<SignalReceiver>& type) {
    // Injection calls Init, which registers the listener. Registering does not depend on OnCreate,
    // so ActivateOnSignal can override that without losing its signals.
    type.Inject(&SignalReceiver::Init);
}

void SignalWindow::Describe(Description<SignalWindow>& type) {
    // Brings in the injected Init of the base; without it the window would never be registered as
    // a listener.
    type.Base<SignalReceiver>();
    type.Field("openSignals", &SignalWindow::openSignals);
    type.Field("closeSignals", &SignalWindow::closeSignals);
}

void SignalWindow::OnAnySignal(MetaEntity&, Ref<Signal> signal) {
    if (Lists(openSignals, signal)) {
        Object().Get<Common::Window>().Open();
    } else if (Lists(closeSignals, signal)) {
        Object().Get<Common::Window>().Close();
    }
}

void ActivateOnSignal::Describe(Description<ActivateOnSignal>& type) {
    type.Base<SignalReceiver>();
    type.Field("startActive", &ActivateOnSignal::startActive);
    type.Field("activateSignals", &ActivateOnSignal::activateSignals);
    type.Field("deactivateSignals", &ActivateOnSignal::deactivateSignals);
}

void ActivateOnSignal::OnAnySignal(MetaEntity&, Ref<Signal> signal) {
    // A signal in both lists activates the object, as the second list is searched only when the
    // first has no match.
    if (Lists(activateSignals, signal)) {
        Object().SetActive(true);
    } else if (Lists(deactivateSignals, signal)) {
        Object().SetActive(false);
    }
}

void InvokeOnSignal::Describe(Description<InvokeOnSignal>& type) {
    type.Base<SignalReceiver>();
    type.Field("activateSignals", &InvokeOnSignal::activateSignals);
    type.Field("deactivateSignals", &InvokeOnSignal::deactivateSignals);
    type.Field("OnActivateSignal", &InvokeOnSignal::OnActivateSignal);
    type.Field("OnDeactivateSignal", &InvokeOnSignal::OnDeactivateSignal);
}

void InvokeOnSignal::OnAnySignal(MetaEntity&, Ref<Signal> signal) {
    // Two separate tests, not an else: a signal in both lists raises the activate event first,
    // then the deactivate event.
    if (Lists(activateSignals, signal)) OnActivateSignal.Raise();
    if (Lists(deactivateSignals, signal)) OnDeactivateSignal.Raise();
}

void MoveInOutAnimation::Describe(Description<MoveInOutAnimation>& type) {
    type.Method("MoveIn", &MoveInOutAnimation::MoveIn);
    type.Method("MoveOut", &MoveInOutAnimation::MoveOut);
}

void MoveInOutAnimation::MoveIn() {
    // OnCreate switched the object off, so it has to be active again before its tween restarts.
    Object().SetActive(true);
    Object().Get<TweenAnimation>().Restart();
}

void MoveInOutAnimation::MoveOut() {
    // Plays the tween of MoveIn in reverse. The object is left active here, since switching it off
    // at once would hide the movement.
    Object().Get<TweenAnimation>().PlayBackwards();
}

}  // namespace Pevrane
