/*
 * Builds a checkout, a build folder and an installation in a temporary folder and checks which
 * content folders a program finds from its own location. The paths are all derived from one root,
 * and a small file in the build folder names the assets and the baked content relative to itself.
 */
#include "engine/assets/content_folders.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A build folder inside a checkout, and an installation inside that build folder, as the install test makes.
class ProgramFolders : public testing::Test {
protected:
    ProgramFolders() {
        fs::create_directories(checkout() / "assets");
        fs::create_directories(build() / "tests");
        WriteFile(build() / "content-folders.yaml", "assets: ../assets\nbaked: baked\n");
        fs::create_directories(prefix() / "games");
        // The installation lies below the build folder, so a program in prefix/games has both
        // kinds of content within reach, and the installed one has to win.
        fs::create_directories(prefix() / "share/games/kelvrim/assets");
    }

    fs::path checkout() const { return _root.Path() / "checkout"; }
    fs::path build() const { return checkout() / "build"; }
    fs::path prefix() const { return build() / "prefix"; }

private:
    TemporaryFolder _root;
};

TEST_F(ProgramFolders, TakeTheInstalledContentOrTheNearestBuildFolders) {
    const struct {
        fs::path program;
        fs::path assets;
        fs::path baked;
    } cases[] = {
        {build(), checkout() / "assets", build() / "baked"},
        {build() / "tests", checkout() / "assets", build() / "baked"},
        {prefix() / "games", prefix() / "share/games/kelvrim/assets", prefix() / "share/games/kelvrim/baked"},
    };
    for (const auto& place : cases) {
        const ContentFolders found = ContentFolders::OfProgramIn(place.program);
        EXPECT_THAT(found.sources, testing::ElementsAre(place.assets)) << place.program;
        EXPECT_EQ(found.baked, place.baked) << place.program;
    }
}

TEST_F(ProgramFolders, FollowTheirCheckoutWhenItIsCopied) {
    const fs::path copy = checkout().parent_path() / "copy";
    // The copied file still says ../assets, which now leads to the assets of the copy. Resolving
    // it against anything but its own folder could lead back to the first checkout.
    fs::copy(checkout(), copy, fs::copy_options::recursive);
    EXPECT_THAT(ContentFolders::OfProgramIn(copy / "build").sources, testing::ElementsAre(copy / "assets"));
}

TEST_F(ProgramFolders, SayWhereTheyLookedWhenThereIsNoContent) {
    // A temporary folder of its own, since any place below the build folder would find the file
    // there.
    const TemporaryFolder elsewhere;
    EXPECT_THAT([&] { ContentFolders::OfProgramIn(elsewhere.Path()); },
                testing::ThrowsMessage<std::exception>(testing::AllOf(
                    testing::HasSubstr("cannot find the game's content"), testing::HasSubstr(elsewhere.Path().string()),
                    testing::HasSubstr("content-folders.yaml"))));
}

TEST_F(ProgramFolders, RefuseADamagedBuildFolderFile) {
    // The unknown key stands at the start of the second line, hence the expected place 2:1.
    WriteFile(build() / "content-folders.yaml", "assets: ../assets\nbakd: baked\n");
    EXPECT_THAT([&] { ContentFolders::OfProgramIn(build()); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("content-folders.yaml:2:1")));
}

}  // namespace
}  // namespace Engine
