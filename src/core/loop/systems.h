#pragma once

#include "core/loop/frame_timer.h"
#include "core/loop/inject_all.h"
#include "core/loop/injectable_feature.h"
#include "core/state/game_state.h"

namespace Pevrane {

/// A system that keeps the contexts. One that needs nothing else writes `using ContextsSystem::ContextsSystem;`.
class ContextsSystem : public System {
public:
    explicit ContextsSystem(Contexts& contexts) : _contexts(contexts) {}

protected:
    Contexts& _contexts;
};

/// A system that rests unless a level is being played.
///
///     class HealSystem final : public GameplaySystem {
///     public:
///         using GameplaySystem::GameplaySystem;
///         static void Describe(Description<HealSystem>& type) { InjectAll(type, &HealSystem::_config); }
///
///     private:
///         void Step() override { ... }
///
///         const GameGroup _living = _contexts.game.GetGroup(GameMatcher::Health);
///         const PlayerConfig* _config = nullptr;
///     };
class GameplaySystem : public ContextsSystem {
public:
    using ContextsSystem::ContextsSystem;

    void Execute() final {
        if (IsGameplay(_contexts)) Step();
    }

private:
    virtual void Step() = 0;
};

/// A reactive system that keeps the contexts:
/// `explicit DeathSystem(Contexts& contexts) : Reaction(contexts, GameMatcher::Dead) {}`
template <class E, auto context>
class Reaction : public ReactiveSystem<E> {
protected:
    Reaction(Contexts& contexts, const EntityTrigger<E>& trigger)
        : ReactiveSystem<E>(contexts.*context, trigger), _contexts(contexts) {}

    Contexts& _contexts;
};

using GameReaction = Reaction<GameEntity, &Contexts::game>;
using InputReaction = Reaction<InputEntity, &Contexts::input>;
using MetaReaction = Reaction<MetaEntity, &Contexts::meta>;

}  // namespace Pevrane
