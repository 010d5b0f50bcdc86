/*
 * Looks up texts by code and keeps the chosen language in storage. Initialize must run first,
 * since it supplies the storage service and the dictionary that the other methods read. The
 * current language is worked out anew at each request from the stored value, the supported list,
 * the device and the default, so a change takes effect at the next lookup.
 */
#include "common/localization/localization_service.h"

#include "common/storage/storage_service.h"
#include "common/text/unicode.h"
#include "engine/canvas/fonts.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {
namespace {

std::string MissingText(std::string_view code) {
    return fmt::format("[no code]{}", code);
}

std::string WithLineBreaks(std::string text) {
    // Turns a backslash followed by n into one newline: the backslash is erased, and the n that
    // moves into its place is overwritten.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.erase(at, 1)[at] = '\n';
    return text;
}

}  // namespace

void LocalizationService::Describe(Description<LocalizationService>& type) {
    type.Constructor<Runtime&, const Language&, const std::vector<Language>&>();
    type.Inject(&LocalizationService::Initialize);
}

LocalizationService::LocalizationService(Runtime& runtime, Language defaultLanguage,
                                         std::vector<Language> supportedLanguages)
    : _runtime(runtime), _defaultLanguage(defaultLanguage), _supportedLanguages(std::move(supportedLanguages)) {}

void LocalizationService::Initialize(IStorageService& storageService, const LocalizationStorage& localizationStorage) {
    _storageService = &storageService;
    _localizationStorage = &localizationStorage;
    storageService.SetDontSync(saveKey);
    // The first start stores the device's language, even one that is not supported; reading it
    // back then gives the default.
    if (!storageService.HasKey(saveKey)) storageService.SetInt(saveKey, static_cast<int>(DeviceLanguage()));
    RecalculateLocalizationDictionary();
    ChooseGlyphs();
}

Language LocalizationService::CurrentLanguage() const {
    Language language = ManualLanguage();
    // ManualLanguage gives None only if None is the default or in the supported list. With None as
    // the default, an unsupported stored KO gives None, and a device set to a supported DE then
    // decides for DE.
    if (language == Language::None) language = DeviceLanguage();
    return language == Language::None ? _defaultLanguage : SupportedLanguage(language);
}

void LocalizationService::SetCurrentLanguage(Language language) {
    _storageService->SetInt(saveKey, static_cast<int>(language));
    // The order matters: ChooseGlyphs reads the language just stored, and listeners that fetch
    // texts at the event need both in place.
    ChooseGlyphs();
    OnLanguageChange.Raise();
}

void LocalizationService::RecalculateLocalizationDictionary() {
    _localizations.clear();
    for (const LocalizationElement& element : _localizationStorage->AllElements()) {
        if (!element.Code.empty()) _localizations.emplace(element.Code, element);
    }
}

std::vector<std::string> LocalizationService::Tags() const {
    std::vector<std::string> codes;
    for (const auto& [code, element] : _localizations) codes.push_back(code);
    return codes;
}

std::string LocalizationService::GetLocalizedText(std::string_view code) const {
    return GetLocalizedText(code, MissingText(code));
}

std::string LocalizationService::GetLocalizedText(std::string_view code, std::string_view defaultText) const {
    // An empty code gives an empty text here, whereas the overloads that take a language treat it
    // as missing, since the dictionary holds no empty codes.
    return code.empty() ? "" : GetLocalizedText(code, CurrentLanguage(), defaultText);
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language) const {
    return GetLocalizedText(code, language, MissingText(code));
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language,
                                                  std::string_view defaultText) const {
    const auto found = _localizations.find(code);
    // The default text is returned as it is, without the mending and line breaks that stored texts
    // get.
    if (found == _localizations.end()) return std::string(defaultText);
    return WithLineBreaks(Mended(found->second.Localize(language)));
}

std::string LocalizationService::GetLocalizedTextFormatted(std::string_view code,
                                                           std::initializer_list<FormatArgument> arguments) const {
    std::string text = GetLocalizedText(code);
    // The text is assigned only when formatting succeeds, so a failure leaves it unformatted.
    _runtime.Log().Guard(fmt::format("the {} text of '{}'", EnumName(CurrentLanguage()), code),
                         [&] { text = FormatNumbered(text, arguments); });
    return text;
}

Language LocalizationService::SupportedLanguage(Language language) const {
    return std::ranges::count(_supportedLanguages, language) > 0 ? language : _defaultLanguage;
}

Language LocalizationService::ManualLanguage() const {
    return SupportedLanguage(
        static_cast<Language>(_storageService->GetInt(saveKey, static_cast<int>(_defaultLanguage))));
}

Language LocalizationService::DeviceLanguage() const {
    return MapSystemLanguage(_runtime.GetPlatform().Language());
}

void LocalizationService::ChooseGlyphs() const {
    _runtime.Get<Fonts>().SetLanguage(TagOf(CurrentLanguage()));
}

void LocalizationInstaller::Describe(Description<LocalizationInstaller>& type) {
    type.Field("defaultLanguage", &LocalizationInstaller::defaultLanguage);
    type.Field("supportedLanguages", &LocalizationInstaller::supportedLanguages);
    type.Field("localizationStorage", &LocalizationInstaller::localizationStorage).Required();
}

void LocalizationInstaller::InstallBindings(Container& container) {
    // The service's constructor asks for the list and the default by type, so both are bound as
    // instances.
    container.BindInstance(supportedLanguages);
    container.BindInstance(defaultLanguage);
    container.Bind<LocalizationService>();
    container.BindInstance(*localizationStorage);
}

}  // namespace Pevrane::Common
