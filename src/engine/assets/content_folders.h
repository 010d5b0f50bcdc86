#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

struct ContentFolders {
    /// The assets folder and the baked folder of this build.
    static ContentFolders OfThisBuild();

    /// Searched in order, so that an earlier folder can stand in for single files of a later one.
    std::vector<std::filesystem::path> sources;
    /// What the build made ahead from the sources.
    std::filesystem::path baked;
    /// Whether what has to be made while loading is put into the baked folder.
    bool baking = false;
};

}  // namespace Engine
