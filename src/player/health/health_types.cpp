/*
 * Registers the health components, the damage views and the revive popup with its buttons in the
 * type registry, in one call.
 */
#include "player/health/health_types.h"

#include "player/health/add_health_component.h"
#include "player/health/damage_views.h"
#include "player/health/revive_popup.h"

namespace Pevrane {

void RegisterHealthTypes(TypeRegistry& types) {
    types.Add<AddHealthComponent>();
    types.Add<PlayerHealthBehaviour, DamageIndicatorBehaviour, EnemyPointerBehaviour>();
    types.Add<RevivePopupBehaviour, ReviveRVButton, ReviveDeclineButton>();
}

}  // namespace Pevrane
