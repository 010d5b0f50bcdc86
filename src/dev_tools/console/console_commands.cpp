/*
 * Registers four commands with the debug console and carries them out on the storage, the game
 * context and the localization service. OnStart binds each command name to a method, and the
 * console passes the typed arguments in. Arguments out of range are refused by throwing
 * CommandRefused before anything is written.
 */
#include "dev_tools/console/console_commands.h"

#include "common/storage/storage_service.h"
#include "engine/console/debug_console.h"

namespace Pevrane {
namespace {

// The force level's own key, which the command writes past the upgrade menu.
constexpr const char* forceLevelKey = "pvn.forceLevel";

}  // namespace

void ConsoleCommands::Describe(Description<ConsoleCommands>& type) {
    type.Inject(&ConsoleCommands::_storageService);
    type.Inject(&ConsoleCommands::_contexts);
    type.Inject(&ConsoleCommands::_localizationService);
}

void ConsoleCommands::OnStart() {
    DebugConsole& console = GetRuntime().Get<DebugConsole>();
    console.Add("ResetGame", this, &ConsoleCommands::ResetGame);
    console.Add("SetFrenzy", this, &ConsoleCommands::SetFrenzy, {"value"});
    console.Add("SetForceLevel", this, &ConsoleCommands::SetForceLevel, {"value"});
    console.Add("SetLanguage", this, &ConsoleCommands::SetLanguage, {"lang"});
}

void ConsoleCommands::ResetGame() {
    // Only the storage is cleared; the contexts and the current language are not touched here.
    _storageService->Clear();
}

void ConsoleCommands::SetFrenzy(float value) {
    // Both ends are allowed. The test is written as a negated range so that NaN, which fails every
    // comparison, is refused as well.
    if (!(value >= 0 && value <= 1)) throw CommandRefused("SetFrenzy takes a charge from 0 to 1, not {}.", value);
    _contexts->game.ReplaceFrenzyLevel(value);
}

void ConsoleCommands::SetForceLevel(int value) {
    // There is a lower bound only: 0 is accepted, and so is a level of whatever height.
    if (value < 0) throw CommandRefused("SetForceLevel takes a level from 0 up, not {}.", value);
    _storageService->SetInt(forceLevelKey, value);
}

void ConsoleCommands::SetLanguage(Common::LocalizationService::Language lang) {
    if (lang == Common::LocalizationService::Language::None)
        throw CommandRefused("SetLanguage takes a language, not None.");
    _localizationService->SetCurrentLanguage(lang);
}

}  // namespace Pevrane
