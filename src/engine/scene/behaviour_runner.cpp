/*
 * Drives each behaviour through creation, enabling, starting, frame callbacks and destruction by
 * means of the flags _created, _live, _started and _ended. A flag is changed before its callback
 * runs, so a callback that leads back here finds the step already taken. Refresh queues behaviours
 * that go live without having started, StartNew starts them, and Start enters them in the sorted
 * lists that Run walks.
 */
#include "engine/scene/behaviour_runner.h"

namespace Engine {

// A callback may change any object, so every step looks at the state afresh.
void BehaviourRunner::Refresh(std::span<Behaviour*> behaviours) {
    std::ranges::sort(behaviours, RunsBefore);
    for (Behaviour* behaviour : behaviours) {
        if (!IsAwake(*behaviour) || !behaviour->_enabled) Disable(*behaviour);
        // Disabling a behaviour alone leaves its routines running; they stop here once its object
        // is inactive.
        if (!behaviour->Object().IsActive()) behaviour->StopRoutines();
    }
    for (Behaviour* behaviour : behaviours) {
        // A disabled behaviour is created too. The separate passes let OnEnable rely on the
        // OnCreate of the other awake behaviours in the list.
        if (!IsAwake(*behaviour) || std::exchange(behaviour->_created, true)) continue;
        behaviour->Guard([&] { behaviour->OnCreate(); });
    }
    for (Behaviour* behaviour : behaviours) {
        if (!IsAwake(*behaviour) || !behaviour->_enabled || std::exchange(behaviour->_live, true)) continue;
        // Going off and on again before starting queues a behaviour twice; StartNew skips the
        // second entry because _started is set by then.
        if (!behaviour->_started) _unstarted.push_back(behaviour);
        behaviour->Guard([&] { behaviour->OnEnable(); });
    }
}

void BehaviourRunner::Refresh(Behaviour& behaviour) {
    Behaviour* one[] = {&behaviour};
    Refresh(one);
}

void BehaviourRunner::End(std::vector<Behaviour*> behaviours) {
    // The exchange marks and filters at once, so a behaviour listed twice or ended earlier gets no
    // second OnDestroy.
    std::erase_if(behaviours, [](Behaviour* behaviour) { return std::exchange(behaviour->_ended, true); });
    std::ranges::sort(behaviours, RunsBefore);
    for (Behaviour* behaviour : behaviours) Disable(*behaviour);
    for (Behaviour* behaviour : behaviours) {
        if (behaviour->_created) behaviour->Guard([&] { behaviour->OnDestroy(); });
    }
}

void BehaviourRunner::StartNew() {
    while (!_unstarted.empty()) {
        // Behaviours that go live during an OnStart land in the emptied _unstarted and start in
        // the next round of this same call.
        _starting.swap(_unstarted);
        std::ranges::sort(_starting, RunsBefore);
        for (Behaviour* behaviour : _starting) {
            if (behaviour->_live && !behaviour->_started) Start(*behaviour);
        }
        _starting.clear();
    }
}

// The lists grow only here and shrink only between frames, so nothing changes them while they are walked.
void BehaviourRunner::Start(Behaviour& behaviour) {
    behaviour._started = true;
    for (std::size_t callback = 0; callback < _repeated.size(); ++callback) {
        // Bit n stands for callback n: a value of 5, binary 101, enters the behaviour in lists 0
        // and 2.
        if (!(behaviour.Type().frameCallbacks >> callback & 1)) continue;
        std::vector<Behaviour*>& list = _repeated[callback];
        list.insert(std::ranges::upper_bound(list, &behaviour, RunsBefore), &behaviour);
    }
    behaviour.Guard([&] { behaviour.OnStart(); });
}

void BehaviourRunner::Run(Behaviour::FrameCallback callback) {
    constexpr std::array methods{&Behaviour::OnPhysicsStep, &Behaviour::OnFrame, &Behaviour::OnLateFrame};
    for (Behaviour* behaviour : _repeated[callback]) {
        if (behaviour->_live) behaviour->Guard([&] { (behaviour->*methods[callback])(); });
    }
}

void BehaviourRunner::ForgetEnded() {
    const auto ended = [](const Behaviour* behaviour) { return behaviour->_ended; };
    std::erase_if(_unstarted, ended);
    for (std::vector<Behaviour*>& list : _repeated) std::erase_if(list, ended);
}

void BehaviourRunner::Notify(std::vector<Behaviour*> behaviours, const Notice& notice) {
    std::ranges::sort(behaviours, RunsBefore);
    for (Behaviour* behaviour : behaviours) Notify(*behaviour, notice);
}

void BehaviourRunner::Notify(Behaviour& behaviour, const Notice& notice) {
    if (behaviour._created && !behaviour._ended) behaviour.Guard([&] { notice(behaviour); });
}

// The sequence number breaks ties in execution order: (0, 7) runs before (0, 9), and (0, 9) before
// (1, 2).
bool BehaviourRunner::RunsBefore(const Behaviour* a, const Behaviour* b) {
    return std::pair(a->Type().executionOrder, a->_sequence) < std::pair(b->Type().executionOrder, b->_sequence);
}

bool BehaviourRunner::IsAwake(const Behaviour& behaviour) {
    const SceneObject& object = behaviour.Object();
    return object._active && !object._dormant && !object._dying && !behaviour._ended;
}

void BehaviourRunner::Disable(Behaviour& behaviour) {
    if (std::exchange(behaviour._live, false)) behaviour.Guard([&] { behaviour.OnDisable(); });
}

}  // namespace Engine
