#pragma once

#include "common/localization/localization_service.h"
#include "engine/scene/behaviour.h"
#include "generated/contexts.h"

namespace Pevrane {

namespace Common {
class IStorageService;
}

/// The console's commands for progress, the frenzy and the language. They come with the core scene's first frame.
class ConsoleCommands final : public Behaviour {
public:
    static void Describe(Description<ConsoleCommands>& type);

    void OnStart() override;

    void ResetGame();
    void SetFrenzy(float value);
    /// Stores the level without a save request, so the upgrade menu shows it only at its next refresh.
    void SetForceLevel(int value);
    void SetLanguage(Common::LocalizationService::Language lang);

private:
    Common::IStorageService* _storageService = nullptr;
    Contexts* _contexts = nullptr;
    Common::LocalizationService* _localizationService = nullptr;
};

}  // namespace Pevrane
