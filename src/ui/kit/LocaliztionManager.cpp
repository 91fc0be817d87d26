/*
 * Looks up game texts by id and language code in a table loaded from a JSON config, and keeps the
 * on-screen labels in step with the chosen language. A lookup takes the saved language code,
 * checks it against the switch map, reads that column and falls back to English when the text is
 * blank. Labels register in one process-wide list, which a language change walks to refresh them.
 */
#include "ui/kit/LocaliztionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Services.h"
#include "state/FileModel.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/TextLocalization.h"

namespace ui {
namespace {

// Indexed by the numeric value of Language, so the order must match the enum: ZH_TW is 2 and sits
// third here.
constexpr const char* kNames[] = {"EN", "ES", "ZH_TW", "ZH_CH", "JA", "KO", "DE", "FR", "IT"};

}  // namespace

// A value outside the table, negative ones included since the cast makes them huge, reads as "EN".
const char* LanguageName(Language l) {
  auto i = static_cast<std::size_t>(l);
  return i < std::size(kNames) ? kNames[i] : "EN";
}

// The match is exact and case-sensitive: "JA" gives Language::JA, "ja" gives nothing.
std::optional<Language> ParseLanguage(const std::string& code) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (code == kNames[i]) return static_cast<Language>(i);
  return std::nullopt;
}

LocaliztionManager::LocaliztionManager() { LoadLocaliztionTextAsset(); }

std::vector<TextLocalization*>& LocaliztionManager::TextLocalizationList() {
  // The initialiser runs once, on the first call, so the reset hook that empties the list is
  // registered once too.
  static std::vector<TextLocalization*> list = [] {
    platform::ProcessState::OnReset([] { TextLocalizationList().clear(); });
    return std::vector<TextLocalization*>();
  }();
  return list;
}

const std::map<std::string, Language>& LocaliztionManager::LangSwitchMap() {
  if (_switchMap.empty())
    for (auto l : {Language::EN, Language::ES, Language::ZH_TW, Language::ZH_CH, Language::JA, Language::DE,
                   Language::FR, Language::IT, Language::KO})
      _switchMap[LanguageName(l)] = l;
  return _switchMap;
}

void LocaliztionManager::LoadLocaliztionTextAsset() {
  auto table = state::FileModel::LoadJsonConfig<state::AllLocaliztion>("Config/LocalizationData");
  if (!table) return;
  // The first row with an id wins; a later one is logged and dropped.
  for (auto& row : table->LocaliztionData)
    if (!LocalizationTable.emplace(row.ID, row).second)
      platform::Log::Error("Text id {0} appears twice in the text table", row.ID);
}

void LocaliztionManager::CheckLoad() {
  // An empty table means the load failed or found no rows, so the next lookup tries again.
  if (LocalizationTable.empty()) LoadLocaliztionTextAsset();
}

std::string LocaliztionManager::In(std::uint32_t id, const std::string& code) {
  CheckLoad();
  auto it = LocalizationTable.find(id);
  if (it == LocalizationTable.end()) return {};
  const std::string* text = it->second.Column(code);
  // An unknown id, an unknown column and a blank text all come back empty, which LocaliztionText
  // takes as its cue for English.
  return text ? state::Localiztion::WithLineBreaks(*text) : std::string();
}

std::string LocaliztionManager::LocaliztionText(std::uint32_t id) {
  std::string code = state::PlayerPrefsManager::NowLanguage();
  if (!LangSwitchMap().count(code)) return {};
  std::string text = In(id, code);
  if (!text.empty() || code == "EN") return text;
  // A text left blank in one language shows in English rather than not at all; the table
  // checks name it before a release.
  text = In(id, "EN");
  // insert reports true just the first time for a pair, so a label refreshed often logs its blank
  // once.
  if (reportedBlanks_.insert({id, code}).second)
    platform::Log::Warning("Text id {0} has no {1} text; showing the English one", id, code);
  return text;
}

std::string LocaliztionManager::Format(std::uint32_t id, std::initializer_list<std::string> args) {
  std::string text = Text(id);
  std::size_t i = 0;
  for (const std::string& arg : args) {
    // Doubled braces print as single ones, so the first mark is "{0}".
    const std::string mark = fmt::format("{{{}}}", i++);
    // The search resumes behind the inserted text, so an argument holding its own mark cannot loop
    // forever.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}

void LocaliztionManager::AddTextLocalization(TextLocalization* label) { TextLocalizationList().push_back(label); }

void LocaliztionManager::ChangeLanguage(Language language) {
  // Saved before the labels refresh, because LocaliztionText reads the language from the
  // preferences.
  state::PlayerPrefsManager::SetNowLanguage(LanguageName(language));
  for (auto* label : TextLocalizationList()) {
    label->LanguageCheck = language;
    label->SetLocalization(label->ID);
  }
}

}  // namespace ui
