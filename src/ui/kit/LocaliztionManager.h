#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "state/Localiztion.h"
#include "ui/kit/Language.h"

namespace ui {

class TextLocalization;

// Every text the game shows, by text id, in the current language ("[r]" becomes a line break).
class LocaliztionManager : public foundation::Singleton<LocaliztionManager> {
 public:
  LocaliztionManager();

  std::string LocaliztionText(std::uint32_t id);
  std::string TextEN(std::uint32_t id) { return In(id, "EN"); }
  std::string TextES(std::uint32_t id) { return In(id, "ES"); }
  std::string TextZH_TW(std::uint32_t id) { return In(id, "ZH_TW"); }
  std::string TextZH_CH(std::uint32_t id) { return In(id, "ZH_CH"); }
  std::string TextJA(std::uint32_t id) { return In(id, "JA"); }
  std::string TextKO(std::uint32_t id) { return In(id, "KO"); }
  std::string TextDE(std::uint32_t id) { return In(id, "DE"); }
  std::string TextFR(std::uint32_t id) { return In(id, "FR"); }
  std::string TextIT(std::uint32_t id) { return In(id, "IT"); }

  void CheckLoad();
  void LoadLocaliztionTextAsset();
  const std::map<std::string, Language>& LangSwitchMap();

  static void AddTextLocalization(TextLocalization* label);
  static void ChangeLanguage(Language language);
  static std::vector<TextLocalization*>& TextLocalizationList();

  // Shorthand for the common call.
  static std::string Text(std::uint32_t id) { return Instance().LocaliztionText(id); }
  // The text of id with its placeholders {0}, {1}, ... filled in order; a placeholder
  // without an argument is left as it stands.
  static std::string Format(std::uint32_t id, std::initializer_list<std::string> args);

 private:
  std::string In(std::uint32_t id, const std::string& code);
  std::map<std::uint32_t, state::Localiztion> LocalizationTable;
  std::map<std::string, Language> _switchMap;
  std::set<std::pair<std::uint32_t, std::string>> reportedBlanks_;
};

}  // namespace ui
