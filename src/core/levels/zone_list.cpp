/*
 * Describes the level records, refuses lists that could not be played, and maps endlessly growing
 * zone numbers onto the zones there are.
 */
#include "core/levels/zone_list.h"

#include "core/require_each.h"

namespace Pevrane {

void LevelConfig::Describe(Description<LevelConfig>& type) {
    type.Field("sceneName", &LevelConfig::sceneName).Required();
}

void ZoneConfig::Describe(Description<ZoneConfig>& type) {
    type.Field("levels", &ZoneConfig::levels).Required();
    type.Check([](const ZoneConfig& zone) { RequireEach("levels", zone.levels); });
}

void ZoneList::Describe(Description<ZoneList>& type) {
    type.Field("zones", &ZoneList::zones).Required();
    type.Field("loopAgainFrom", &ZoneList::loopAgainFrom).AtLeast(0);
    type.Field("loopRandom", &ZoneList::loopRandom);
    type.Check([](const ZoneList& list) {
        RequireEach("zones", list.zones);
        // Refuses an empty list as well, since 0 >= 0. IndexOf relies on this to keep its divisor
        // at 1 or more.
        if (list.loopAgainFrom >= std::ssize(list.zones)) {
            throw Error("loopAgainFrom: expected less than {}, found {}", list.zones.size(), list.loopAgainFrom);
        }
    });
}

int ZoneList::IndexOf(int zoneNumber) const {
    const int count = static_cast<int>(zones.size());
    if (zoneNumber < count) return std::max(zoneNumber, 0);
    // With 5 zones and loopAgainFrom 2, zone 5 gives 2 + 0 % 3 = 2, zone 7 gives 4 and zone 8
    // gives 2 again.
    return loopAgainFrom + (zoneNumber - count) % (count - loopAgainFrom);
}

}  // namespace Pevrane
