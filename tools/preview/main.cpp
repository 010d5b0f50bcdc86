/*
 * Fills the options from the command line, runs the preview and reports by exit code: 0 for a
 * clean run, 1 when errors were logged, 2 when an exception ended it.
 */
#include <CLI/CLI.hpp>

#include "preview.h"

int main(int argc, char** argv) {
    PreviewOptions options;
    CLI::App app(
        "Draws a scene or a template off screen. A template without a camera of its own is put on a stage, and a scene "
        "without one is seen from above.");
    app.add_option("content", options.content, "Its path, such as scenes/showcase")->required();
    // Each flag takes one folder, so in "--assets mine scenes/showcase" the last word is still the
    // content; repeat the flag for more folders.
    app.add_option("--assets", options.extraFolders, "A content folder that is searched first")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_option("--shot", options.shot, "The PNG file to write (preview.png)");
    // "540x960" is split into 540 and 960, and the range applies to each number.
    app.add_option("--size", options.size, "WxH in pixels (540x960)")->delimiter('x')->check(CLI::Range(1, 4096));
    app.add_option("--seconds", options.seconds, "How long it runs first (0)")->check(CLI::Range(0.0, 3600.0));
    app.add_option("--orbit", options.orbit, "Degrees by which the stage's camera is moved round from -z (25)");
    app.add_option("--eye", options.eye, "X,Y,Z at which to put the camera")->delimiter(',');
    app.add_option("--look", options.look, "X,Y,Z at which to aim the camera")->delimiter(',');
    CLI11_PARSE(app, argc, argv);

    try {
        return Preview(options) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 2;
    }
}
