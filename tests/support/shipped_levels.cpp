/*
 * Counts the levels of each zone in the game's zone list, so that parameterised tests can cover
 * them all and be named by zone and level.
 */
#include "support/shipped_levels.h"

#include "engine/assets/content_folders.h"
#include "engine/base/files.h"
#include "engine/reflect/node.h"

namespace Engine {

// GoogleTest takes only letters, digits and underscores here, so the text of PrintTo would not do.
std::string LevelName(const testing::TestParamInfo<ShippedLevel>& place) {
    return fmt::format("Zone{}Level{}", place.param.zone, place.param.level);
}

ShippedZones::ShippedZones() {
    const std::filesystem::path file = ContentFolders::OfThisBuild().sources.front() / "config/zones.yaml";
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw Error("cannot read {}", file.string());
    const Node list = ParseYaml(*text, file.string()).At("ZoneList");
    for (const Node& zone : list.At("zones").Items())
        _sizes.push_back(static_cast<int>(zone.At("levels").Items().size()));
    if (const Node* loop = list.Find("loopAgainFrom")) _loopAgainFrom = static_cast<int>(loop->AsInteger());
}

int ShippedZones::LevelsIn(int zone) const {
    // With 5 zones and a loop from 2, zone 5 becomes 2 + 0 % 3 = 2, zone 7 becomes 4 and zone 8 is
    // 2 again. The loop start has to lie below Count(), since their difference is the divisor.
    if (zone >= Count()) zone = _loopAgainFrom + (zone - Count()) % (Count() - _loopAgainFrom);
    return _sizes.at(zone);
}

std::vector<ShippedLevel> ShippedZones::Levels() const {
    std::vector<ShippedLevel> places;
    for (int zone = 0; zone < Count(); ++zone) {
        for (int level = 0; level < _sizes[zone]; ++level) places.push_back({zone, level});
    }
    return places;
}

}  // namespace Engine
