#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace Engine {

/// Takes behaviours through their lives and gives them their callbacks in order.
class BehaviourRunner {
public:
    using Notice = std::function<void(Behaviour&)>;

    void Number(Behaviour& behaviour) { behaviour._sequence = _nextSequence++; }

    /// Gives each the OnDisable, OnCreate and OnEnable that its object's state now calls for. Sorts the list.
    void Refresh(std::span<Behaviour*> behaviours);
    void Refresh(Behaviour& behaviour);
    /// Gives each its OnDisable and OnDestroy.
    void End(std::vector<Behaviour*> behaviours);

    void StartNew();
    void Run(Behaviour::FrameCallback callback);
    /// Drops the ended behaviours from the lists, before their memory is freed.
    void ForgetEnded();

    /// Tells those that have been created and have not ended, in order.
    static void Notify(std::vector<Behaviour*> behaviours, const Notice& notice);
    static void Notify(Behaviour& behaviour, const Notice& notice);

private:
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);
    static bool IsAwake(const Behaviour& behaviour);
    static void Disable(Behaviour& behaviour);
    void Start(Behaviour& behaviour);

    std::vector<Behaviour*> _unstarted;
    std::vector<Behaviour*> _starting;
    std::array<std::vector<Behaviour*>, Behaviour::FrameCallbackCount> _repeated;
    std::int64_t _nextSequence = 0;
};

}  // namespace Engine
