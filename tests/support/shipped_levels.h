#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {

/// A level of the game's own content, by the numbers that the game and playtest take.
struct ShippedLevel {
    int zone = 0;
    int level = 0;
};

inline void PrintTo(const ShippedLevel& place, std::ostream* out) {
    *out << "zone " << place.zone << ", level " << place.level;
}

/// Names a test by its level, such as Zone0Level3.
std::string LevelName(const testing::TestParamInfo<ShippedLevel>& place);

/// The zones of the game's own content, as its zone list has them, so that no test writes down how many there are.
class ShippedZones {
public:
    /// Reads the zone list.
    ShippedZones();

    int Count() const { return static_cast<int>(_sizes.size()); }
    /// Zone numbers past the last zone count as the zone that they loop to.
    int LevelsIn(int zone) const;
    /// Every level of every zone, in the order of play.
    std::vector<ShippedLevel> Levels() const;

private:
    std::vector<int> _sizes;
    int _loopAgainFrom = 0;
};

}  // namespace Engine
