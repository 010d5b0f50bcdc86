/*
 * Each Execute compares every timer with its own clock, and those past their due time call back
 * and lose their entity.
 */
#pragma once

#include "generated/contexts.h"

namespace Pevrane {

class TimerService;

class TimerSystem final : public System {
public:
    static void Describe(Description<TimerSystem>& type);

    explicit TimerSystem(Contexts& contexts) : _timers(contexts.game.GetGroup(GameMatcher::Timer)) {}

    void Execute() override;

private:
    static void FinishTimer(GameEntity& entity);

    GameGroup _timers;
    TimerService* _service = nullptr;
};

}  // namespace Pevrane
