#pragma once

#include "core/entities/listener_entity.h"
#include "core/signals/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/wired_event.h"

namespace Pevrane {

using Signals = std::vector<Ref<Signal>>;

/// Lets the Button beside it raise a signal.
class SignalButton final : public Behaviour {
public:
    static void Describe(Description<SignalButton>& type);

    void OnCreate() override;
    void Click() { RaiseSignal(*_contexts, signal); }

    Ref<Signal> signal;

private:
    Contexts* _contexts = nullptr;
};

/// Raises its signals when a wired call says so.
class SignalEvent final : public Behaviour {
public:
    static void Describe(Description<SignalEvent>& type);

    void Signal();

    Signals signals;

private:
    Contexts* _contexts = nullptr;
};

/// Hears every signal, also while its object is inactive.
class SignalReceiver : public Behaviour, public IAnySignalListener {
public:
    static void Describe(Description<SignalReceiver>& type);

private:
    void Init(Contexts& contexts) { _listenerEntity.Renew(contexts.meta).AddAnySignalListener(this); }

    MetaListener _listenerEntity;
};

/// Opens and closes the Window beside it. Opening wins.
class SignalWindow final : public SignalReceiver {
public:
    static void Describe(Description<SignalWindow>& type);

    void OnAnySignal(MetaEntity&, Ref<Signal> signal) override;

    Signals openSignals;
    Signals closeSignals;
};

class ActivateOnSignal final : public SignalReceiver {
public:
    static void Describe(Description<ActivateOnSignal>& type);

    void OnCreate() override { Object().SetActive(startActive); }
    void OnAnySignal(MetaEntity&, Ref<Signal> signal) override;

    bool startActive = false;
    Signals activateSignals;
    Signals deactivateSignals;
};

/// A signal that is in both lists raises both events.
class InvokeOnSignal final : public SignalReceiver {
public:
    using ActivateSignalEvent = WiredEvent<>;
    using DeactivateSignalEvent = WiredEvent<>;

    static void Describe(Description<InvokeOnSignal>& type);

    void OnAnySignal(MetaEntity&, Ref<Signal> signal) override;

    Signals activateSignals;
    Signals deactivateSignals;
    ActivateSignalEvent OnActivateSignal;
    DeactivateSignalEvent OnDeactivateSignal;
};

/// Keeps its object off until a wired call brings it in with the TweenAnimation beside it.
class MoveInOutAnimation final : public Behaviour {
public:
    static void Describe(Description<MoveInOutAnimation>& type);

    void OnCreate() override { Object().SetActive(false); }
    void MoveIn();
    void MoveOut();
};

}  // namespace Pevrane
