#pragma once

#include "common/localization/language.h"
#include "engine/assets/record.h"

namespace Pevrane::Common {

/// One text in every language.
struct LocalizationElement {
    static void Describe(Description<LocalizationElement>& type);

    /// Empty for None.
    std::string_view Localize(Language language) const;
    void SetText(Language language, std::string value);

    std::string Code;
    std::string English;
    std::string ChineseTraditional;
    std::string German;
    std::string French;
    std::string Spanish;
    std::string Portugese;
    std::string Korean;
    std::string Russian;
    std::string Japanese;
    std::string Italian;
    std::string ChineseSimplified;
    std::string BahasaIndonesia;
};

/// A table of texts, which may take in further tables, so that each part of the game has a file of its own.
class LocalizationStorage final : public Record {
public:
    static void Describe(Description<LocalizationStorage>& type);

    /// Its own elements, then those of each table in turn.
    std::vector<LocalizationElement> AllElements() const;

    std::vector<LocalizationElement> localizations;
    std::vector<Ref<LocalizationStorage>> tables;
};

}  // namespace Pevrane::Common
