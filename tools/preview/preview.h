#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct PreviewOptions {
    std::string content;
    std::vector<std::filesystem::path> extraFolders;
    std::filesystem::path shot = "preview.png";
    std::array<int, 2> size{540, 960};
    double seconds = 0;
    float orbit = 25;  ///< degrees
    std::optional<std::array<float, 3>> eye;
    std::optional<std::array<float, 3>> look;
};

/// Runs a scene or a template and saves a picture of it. False when an error was reported on the way.
bool Preview(const PreviewOptions& options);
