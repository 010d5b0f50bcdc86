#pragma once

class GameEntity;

// How anything in the fight is hurt and killed: the powers, weapons, obstacles and falls all come here.

namespace Pevrane {

/// Whether a death rouses the rest of the victim's group, as one in plain sight does.
enum class Alarm { None, Group };

/// The one way to die, for enemies, their groups and the player alike.
void Kill(GameEntity& victim, Alarm alarm = Alarm::None);

/// How low health may go. Wounds stop at zero; the blows of the fight may take more than is left, which the
/// health of a boss keeps.
enum class HealthFloor { Zero, None };

/// Takes from the victim's health, which it must have.
void Damage(GameEntity& victim, float amount, HealthFloor floor);

/// Takes from its hit resistance, which goes altogether when none is left.
void WearDown(GameEntity& entity, float damage);

}  // namespace Pevrane
