#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pevrane {

struct PlaytestOptions {
    std::optional<int> zone;
    std::optional<int> level;
    int levels = 1;
    std::string policy = "fight";
    std::uint64_t seed = 1;
    double fps = 60;
    double seconds = 180;
    std::string data;
    std::string assets;
    std::string shots;
    std::vector<int> size{540, 960};
};

std::vector<std::string> PolicyNames();

/// Plays the levels and prints a line for each. Gives the number of errors; throws when the game cannot start.
int Playtest(const PlaytestOptions& options);

}  // namespace Pevrane
