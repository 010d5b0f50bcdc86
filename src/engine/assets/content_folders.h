#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

struct ContentFolders {
    /// The assets folder and the baked folder of the running program, found from where its executable is: an
    /// installed program takes the installed content, and one in a build folder takes what that folder's file
    /// `content-folders.yaml` names. Throws when the program is in neither place.
    static ContentFolders OfThisBuild();
    /// The same, for a program in `folder`.
    static ContentFolders OfProgramIn(const std::filesystem::path& folder);

    /// Searched in order, so that an earlier folder can stand in for single files of a later one.
    std::vector<std::filesystem::path> sources;
    /// What the build made ahead from the sources.
    std::filesystem::path baked;
    /// Whether what has to be made while loading is put into the baked folder.
    bool baking = false;
};

}  // namespace Engine
