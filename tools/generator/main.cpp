/*
 * Runs one pass from the component list to six generated sources: the list is read and parsed,
 * three writers fill an Output in memory, and the texts go to the output folder at the end. A
 * failure while parsing or composing therefore leaves the folder as it was. Errors travel as
 * exceptions to main, which prints the message and returns 1.
 */
#include <cstdio>

#include "engine/base/files.h"
#include "generator/output.h"

namespace Generator {
namespace {

void Generate(const std::filesystem::path& listFile, const std::filesystem::path& folder) {
    const std::optional<std::string> text = Engine::ReadFile(listFile);
    if (!text) throw Engine::Error("cannot read {}", listFile.string());
    const ComponentList list = ReadComponentList(Engine::ParseYaml(*text, listFile.string()));

    Output output;
    WriteRecords(list, output);
    WriteContexts(list, output);
    WriteSystems(list, output);

    // An untouched file spares everything that includes it a rebuild.
    const auto update = [&](std::string_view name, const Source& source) {
        // A missing file gives an empty optional, which differs from whatever text was made, so it
        // is written too.
        if (Engine::ReadFile(folder / name) != source.Text()) Engine::WriteFile(folder / name, source.Text());
    };
    update("components.h", output.components);
    update("listener_components.h", output.listenerComponents);
    update("contexts.h", output.contextsHeader);
    update("contexts.cpp", output.contextsSource);
    update("systems.h", output.systemsHeader);
    update("systems.cpp", output.systemsSource);
}

}  // namespace
}  // namespace Generator

int main(int count, char** arguments) {
    try {
        if (count != 3) throw Engine::Error("usage: generate_components LIST OUTPUT_FOLDER");
        Generator::Generate(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
