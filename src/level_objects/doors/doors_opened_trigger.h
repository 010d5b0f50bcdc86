#pragma once

#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Pevrane {

class PlayerConfig;

/// Counts the player's first passage in `DoorsOpened`, by which ads are spaced.
class DoorsOpenedTrigger final : public Behaviour {
public:
    static void Describe(Description<DoorsOpenedTrigger>& type);

    void OnTriggerBegin(Collider& other) override;

private:
    bool IsAtFinishLine() const;

    Contexts* _contexts = nullptr;
    const PlayerConfig* _playerConfig = nullptr;
};

}  // namespace Pevrane
