/*
 * Puts each label on a shared list, fills it by text id and takes it off again when destroyed.
 */
#include "ui/kit/TextLocalization.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"

namespace ui {

void TextLocalization::Awake() {
  ThisText = gameObject().GetComponent<platform::Text>();
  LocaliztionManager::AddTextLocalization(this);
}

void TextLocalization::OnEnable() {
  std::string current = state::PlayerPrefsManager::NowLanguage();
  // Compares with the language of the last refill here, so an unchanged language costs no lookup;
  // Start does the first fill.
  if (current == LanguageName(LanguageCheck)) return;
  // A name that does not parse falls back to English.
  LanguageCheck = ParseLanguage(current).value_or(Language::EN);
  SetLocalization(ID);
}

void TextLocalization::OnDestroy() {
  // Labels stay listed for the scene's life; a destroyed one must not be refilled.
  auto& list = LocaliztionManager::TextLocalizationList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TextLocalization::SetLocalization(std::uint32_t id) {
  if (ThisText) ThisText->text = LocaliztionManager::Instance().LocaliztionText(id);
}

}  // namespace ui
