/*
 * Turns the command line into PlaytestOptions, runs the playtest and maps its outcome to an exit
 * code: success when no errors were counted, failure when some were, and 2 for misuse or an
 * exception.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "playtest.h"

int main(int argc, char** argv) {
    constexpr int couldNotStart = 2;

    Pevrane::PlaytestOptions options;
    CLI::App app("Plays the real game through pointer events, and prints a line of JSON for each level.");
    app.add_option("--zone", options.zone, "Where to start, from 0; without this and --level, the stored progress");
    app.add_option("--level", options.level, "The level within that zone, from 0");
    app.add_option("--levels", options.levels, "How many levels to play (1)")->check(CLI::PositiveNumber);
    app.add_option("--policy", options.policy, "How to play")
        ->capture_default_str()
        ->check(CLI::IsMember(Pevrane::PolicyNames()));
    app.add_option("--seed", options.seed, "Of the random numbers (1)");
    app.add_option("--fps", options.fps, "Simulated frames per second (60)")->check(CLI::Range(1.0, 1000.0));
    app.add_option("--seconds", options.seconds, "Simulated time allowed per level (180)")->check(CLI::PositiveNumber);
    app.add_option("--data", options.data, "The data folder (a fresh temporary one)");
    app.add_option("--assets", options.assets, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--shots", options.shots, "A folder that gets a PNG every simulated second");
    // The delimiter splits one argument into two numbers, so 540x960 becomes 540 and 960, each
    // checked against the range.
    app.add_option("--size", options.size, "WxH in pixels (540x960)")
        ->expected(2)
        ->delimiter('x')
        ->check(CLI::Range(1, 4096));

    try {
        app.parse(argc, argv);
        return Pevrane::Playtest(options) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& misuse) {
        // CLI11 reports a request for help as a ParseError too. Its exit prints the text and
        // returns 0 in that case, which must count as success.
        return app.exit(misuse) == 0 ? EXIT_SUCCESS : couldNotStart;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return couldNotStart;
    }
}
