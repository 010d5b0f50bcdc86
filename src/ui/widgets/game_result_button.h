#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane {

class GameStateService;

/// For trying things out: ends the level when a press on its object's collider is released.
class GameResultButton final : public Behaviour {
public:
    static void Describe(Description<GameResultButton>& type);

    void OnFrame() override;

    bool isSucces = false;

private:
    bool IsUnderPointer() const;

    GameStateService* _service = nullptr;
    bool _isPressed = false;
};

}  // namespace Pevrane
