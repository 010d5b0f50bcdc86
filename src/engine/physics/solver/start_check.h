#pragma once

#include <span>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Engine::Physics {

class Simulation;

/// The most bodies that can be live at once. A level has fewer than 800, even once every enemy has fallen.
inline constexpr std::size_t mostBodies = 10'000;

/// How far a body may start inside another, or inside what is static. A pile, a crate on the floor and a figure whose
/// limbs touch are well within it; a body that is placed twice is far beyond.
inline constexpr float deepestStart = 0.05f;

/// Fails the load of a scene or a copy that brings the bodies past their limit, or in which a dynamic body starts deep
/// inside another of its bodies or of its static colliders.
void CheckStart(Simulation& simulation, std::span<SceneObject* const> built);

/// Checks the bodies of objects that have come to life at their first activation as those of a load are checked:
/// against one another, and against the static colliders of the world, or of the copy that holds them if Instantiate
/// made it. Reports what fails, and adds the objects that hold the failing bodies to `refused`.
void CheckArrivals(Simulation& simulation, std::span<SceneObject* const> awoken, std::vector<SceneObject*>& refused);

}  // namespace Engine::Physics
