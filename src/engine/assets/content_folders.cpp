#include "engine/assets/content_folders.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/reflect/node.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// What a build folder holds to tell its programs where their content is, relative to itself.
constexpr const char* buildFolderFile = "content-folders.yaml";

ContentFolders Installed(const fs::path& content) {
    return {{content / "assets"}, content / "baked"};
}

ContentFolders NamedBy(const fs::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw Error("cannot read {}", file.string());
    const Node folders = ParseYaml(*text, file.string());
    folders.AllowOnly({"assets", "baked"});
    const fs::path base = file.parent_path();
    return {{(base / folders.At("assets").AsText()).lexically_normal()},
            (base / folders.At("baked").AsText()).lexically_normal()};
}

}  // namespace

ContentFolders ContentFolders::OfThisBuild() {
    std::error_code failure;
    const fs::path program = fs::read_symlink("/proc/self/exe", failure);
    if (failure) throw Error("cannot tell where the program is: {}", failure.message());
    return OfProgramIn(program.parent_path());
}

ContentFolders ContentFolders::OfProgramIn(const fs::path& folder) {
    // Installed first, since an installation may well lie inside a build folder, as the install test's does.
    const fs::path installed = (folder / INSTALLED_CONTENT).lexically_normal();
    if (fs::is_directory(installed / "assets")) return Installed(installed);

    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        if (fs::exists(above / buildFolderFile)) return NamedBy(above / buildFolderFile);
        if (above == above.root_path()) break;
    }
    throw Error("cannot find the game's content: there is no {} and no {} in {} or above it",
                (installed / "assets").string(), buildFolderFile, folder.string());
}

}  // namespace Engine
