/*
 * Makes the agent, the obstacle and the settings record known to the type registry, through which
 * they are described.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_settings.h"
#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavAgent, NavObstacle, NavSettings>();
}

}  // namespace Engine
