/*
 * Links the Language values to tags and display names through one table. It is indexed by the
 * enum's value, so its rows must keep the order of the enum, with None last.
 */
#include "common/localization/language.h"

namespace Pevrane::Common {
namespace {

struct Names {
    std::string_view tag;
    std::string_view display;
};

constexpr std::array<Names, 13> names{{
    {"en", "ENGLISH"},
    {"de", "DEUTSCH"},
    {"fr", "FRANÇAIS"},
    {"es", "ESPAŃOL"},
    {"pt", "PORTUGUÊS"},
    {"zh-TW", "中國傳統的"},
    {"ko", "한국어"},
    {"ru", "Русский"},
    {"ja", "日本語"},
    {"it", "ITALIANO"},
    {"zh", "中文简体"},
    {"id", "BAHASA INDONESIA"},
    {"", "NONE"},
}};

const Names& NamesOf(Language language) {
    // Values out of range end at the None row: 99 becomes 12, as does a negative one, which wraps
    // to a huge number first.
    return names[std::min(static_cast<std::size_t>(language), names.size() - 1)];
}

bool IsWrittenTraditionally(std::string_view tag) {
    const auto has = [tag](std::string_view part) { return tag.find(part) != tag.npos; };
    // An explicit script outranks the region: zh-Hans-HK is simplified, although it names HK.
    return has("Hant") || (!has("Hans") && (has("TW") || has("HK") || has("MO")));
}

}  // namespace

void Describe(EnumDescription<Language>& type) {
    type.Values({"en_US", "DE", "FR", "ES", "PTBR", "ZHT", "KO", "RU", "JA", "IT", "ZHS", "ID", "None"});
}

std::string_view DisplayName(Language language) {
    return NamesOf(language).display;
}

std::string_view TagOf(Language language) {
    return NamesOf(language).tag;
}

Language LanguageOf(std::string_view tag) {
    // Only the part before the first separator is compared: pt-BR gives pt, row 4. Any zh tag thus
    // finds the row of ZHS, and the last line turns the traditional ones into ZHT.
    const auto found = std::ranges::find(names, tag.substr(0, tag.find_first_of("-_")), &Names::tag);
    const auto language = found == names.end() ? Language::None : static_cast<Language>(found - names.begin());
    return language == Language::ZHS && IsWrittenTraditionally(tag) ? Language::ZHT : language;
}

}  // namespace Pevrane::Common
