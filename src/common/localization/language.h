#pragma once

#include "engine/reflect/codec.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

/// The values are stored, so they must stay as they are.
enum class Language { en_US, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, ID, None };

void Describe(EnumDescription<Language>& type);

/// The language's name for itself, in capitals where it has them.
std::string_view DisplayName(Language language);
/// A tag such as "de" or "zh-TW"; empty for None.
std::string_view TagOf(Language language);
/// The language of a tag such as "pt-BR" or "zh-Hant"; None for one that the game does not speak.
Language LanguageOf(std::string_view tag);

}  // namespace Pevrane::Common
