#pragma once

#include "core/loop/systems.h"

namespace Pevrane {

/// Acts once when it finds that its state has been written. Of several writes between two runs it sees the last.
class EnterGameStateSystem : public MetaReaction {
protected:
    EnterGameStateSystem(Contexts& contexts, GameState state);

    virtual void OnEnter(GameState previous) = 0;

private:
    bool Filter(MetaEntity& entity) final;
    void React(MetaEntity& entity) final;

    GameState _state;
};

/// Acts once when it finds that its state has been written over.
class ExitGameStateSystem : public MetaReaction {
protected:
    ExitGameStateSystem(Contexts& contexts, GameState state);

    virtual void OnExit(GameState current) = 0;

private:
    bool Filter(MetaEntity& entity) final;
    void React(MetaEntity& entity) final;

    GameState _state;
};

}  // namespace Pevrane
