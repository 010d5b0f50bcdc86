#pragma once

#include "engine/scene/behaviour.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

class LocalizationService;

class IGameRestartListener {
public:
    virtual ~IGameRestartListener() = default;
    virtual void OnGameRestart() = 0;
};

/// Keeps the Label on its object in the player's language.
class LocalizeLabel final : public Behaviour, public IGameRestartListener {
public:
    static void Describe(Description<LocalizeLabel>& type);

    void OnStart() override;
    /// Stops following the language.
    void OnGameRestart() override;

    void SetLocalizedText(std::string code);
    /// A text that comes out empty leaves the label as it is.
    void ChangeText();

    /// Codes and quoted texts joined by '+', as in `LEVEL + " " + ONE`. When empty, the label's text is taken for it.
    std::string localizeCode;
    bool uppercaseMode = true;

private:
    std::string Compose() const;

    LocalizationService* _localization = nullptr;
};

}  // namespace Pevrane::Common
