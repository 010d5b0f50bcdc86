#pragma once

#include <map>

#include "common/localization/localization_storage.h"
#include "common/text/numbered_format.h"
#include "engine/base/event.h"
#include "engine/inject/container.h"

namespace Engine {
class Runtime;
}

namespace Pevrane::Common {

class IStorageService;

/// Looks texts up by their code in the player's language. There is no falling back on another language.
class LocalizationService final : public Referable {
public:
    using Language = Common::Language;

    static constexpr const char* saveKey = "pvn.language.current";

    static void Describe(Description<LocalizationService>& type);

    LocalizationService(Runtime& runtime, Language defaultLanguage, std::vector<Language> supportedLanguages);

    /// On the first run, stores the device's language as the player's choice.
    void Initialize(IStorageService& storageService, const LocalizationStorage& localizationStorage);

    static Language MapSystemLanguage(std::string_view language) { return LanguageOf(language); }
    static std::string_view GetLanguageText(Language language) { return DisplayName(language); }

    /// The stored choice if it is supported, else the default language.
    Language CurrentLanguage() const;
    void SetCurrentLanguage(Language language);

    /// Reads the record anew. Of several elements with one code, the first counts.
    void RecalculateLocalizationDictionary();
    std::vector<std::string> Tags() const;

    // A code that no element has gives `defaultText`, or else "[no code]" and the code.
    // In the current language, an empty code gives an empty text.
    std::string GetLocalizedText(std::string_view code) const;
    std::string GetLocalizedText(std::string_view code, std::string_view defaultText) const;
    std::string GetLocalizedText(std::string_view code, Language language) const;
    std::string GetLocalizedText(std::string_view code, Language language, std::string_view defaultText) const;

    /// Fills the text's numbered placeholders: `GetLocalizedTextFormatted("LEVEL", {number})`.
    /// A malformed text is reported and given as it stands.
    std::string GetLocalizedTextFormatted(std::string_view code, std::initializer_list<FormatArgument> arguments) const;

    Event<> OnLanguageChange;

private:
    Language SupportedLanguage(Language language) const;
    Language ManualLanguage() const;
    Language DeviceLanguage() const;
    void ChooseGlyphs() const;

    Runtime& _runtime;
    Language _defaultLanguage;
    std::vector<Language> _supportedLanguages;
    IStorageService* _storageService = nullptr;
    Ref<const LocalizationStorage> _localizationStorage;
    std::map<std::string, LocalizationElement, std::less<>> _localizations;
};

/// Needs an IStorageService.
class LocalizationInstaller final : public Record, public Installer {
public:
    static void Describe(Description<LocalizationInstaller>& type);

    void InstallBindings(Container& container) override;

    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages;
    Ref<LocalizationStorage> localizationStorage;
};

}  // namespace Pevrane::Common
