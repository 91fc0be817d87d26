#pragma once
#include <optional>
#include <string>

namespace ui {

// Interface languages; the name is the code stored and compared everywhere.
enum class Language { EN = 0, ES = 1, ZH_TW = 2, ZH_CH = 3, JA = 4, KO = 5, DE = 6, FR = 7, IT = 8 };

const char* LanguageName(Language l);
std::optional<Language> ParseLanguage(const std::string& code);

}  // namespace ui
