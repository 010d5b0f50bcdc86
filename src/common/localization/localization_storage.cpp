/*
 * Ties each language to its field name in content and to the element member that holds its text,
 * in one table that reading, lookup and writing share. Describe walks the whole table to register
 * the fields, while Localize and SetText search it for a single row, so a row added there reaches
 * all three. AllElements flattens a storage and the tables nested in it into one list of copies.
 */
#include "common/localization/localization_storage.h"

namespace Pevrane::Common {
namespace {

using Element = LocalizationElement;

struct Column {
    Language language;
    const char* name;
    std::string Element::*text;
};

constexpr Column columns[] = {
    {Language::en_US, "English", &Element::English},
    {Language::ZHT, "ChineseTraditional", &Element::ChineseTraditional},
    {Language::DE, "German", &Element::German},
    {Language::FR, "French", &Element::French},
    {Language::ES, "Spanish", &Element::Spanish},
    {Language::PTBR, "Portugese", &Element::Portugese},
    {Language::KO, "Korean", &Element::Korean},
    {Language::RU, "Russian", &Element::Russian},
    {Language::JA, "Japanese", &Element::Japanese},
    {Language::IT, "Italian", &Element::Italian},
    {Language::ZHS, "ChineseSimplified", &Element::ChineseSimplified},
    {Language::ID, "BahasaIndonesia", &Element::BahasaIndonesia},
};

// A language without a row gives null, which Localize turns into an empty view and SetText into no
// change.
const Column* FindColumn(Language language) {
    const Column* found = std::ranges::find(columns, language, &Column::language);
    return found == std::end(columns) ? nullptr : found;
}

}  // namespace

void LocalizationElement::Describe(Description<LocalizationElement>& type) {
    type.Field("Code", &Element::Code);
    for (const Column& column : columns) type.Field(column.name, column.text);
}

// The view points into this element, so it holds only until that text is changed or the element
// goes away.
std::string_view LocalizationElement::Localize(Language language) const {
    const Column* column = FindColumn(language);
    return column ? this->*column->text : std::string_view();
}

void LocalizationElement::SetText(Language language, std::string value) {
    if (const Column* column = FindColumn(language)) this->*column->text = std::move(value);
}

void LocalizationStorage::Describe(Description<LocalizationStorage>& type) {
    type.Field("localizations", &LocalizationStorage::localizations);
    type.Field("tables", &LocalizationStorage::tables);
}

std::vector<LocalizationElement> LocalizationStorage::AllElements() const {
    std::vector<LocalizationElement> all = localizations;
    for (const Ref<LocalizationStorage>& table : tables) {
        // The nested call returns a fresh vector, so its strings can be moved out while the table
        // keeps its own.
        std::ranges::move(table->AllElements(), std::back_inserter(all));
    }
    return all;
}

}  // namespace Pevrane::Common
