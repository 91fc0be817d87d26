/*
 * Checks the text lookup by ID and the refilling of a scene label when the language changes. Each
 * test first installs an encrypted JSON table as an in-memory resource, and the lookups are
 * expected to return its texts decoded. One test asks the manager directly; the other takes a
 * label through a scene step, a language change and a reactivation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/TextLocalization.h"

using namespace ui;

namespace {

void InstallTexts() {
  // [r] marks a line break, so "Free[r]gift" comes back as "Free\ngift". Neither row has a JA
  // field, which TextJA answers with an empty string.
  std::string json = R"({"LocaliztionData":[
    {"ID":1000009,"EN":"Free[r]gift","DE":"Gratis[r]Geschenk"},
    {"ID":1000010,"EN":"a[r]b[r]c","DE":"x"}]})";
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  auto res = std::make_shared<platform::MemoryResources>();
  res->Put("Config/LocalizationData", state::OrvEncryption::SimpleEncryptBytes(bytes));
  platform::Services::Install<platform::IResources>(res);
}

}  // namespace

TEST(Localization, LooksUpTheCurrentLanguageWithLineBreaks) {
  InstallTexts();
  auto& m = LocaliztionManager::Instance();
  EXPECT_EQ(m.LocaliztionText(1000009), "Free\ngift");
  EXPECT_EQ(m.LocaliztionText(1000010), "a\nb\nc");
  EXPECT_EQ(m.LocaliztionText(42), "");
  EXPECT_EQ(m.TextDE(1000009), "Gratis\nGeschenk");
  EXPECT_EQ(m.TextJA(1000009), "");
}

TEST(Localization, ChangingLanguageRefillsLabelsButEnglishStays) {
  InstallTexts();
  platform::Scene scene(1);
  auto* obj = scene.CreateObject("Label");
  auto* text = obj->AddComponent<platform::Text>();
  auto* label = obj->AddComponent<TextLocalization>();
  label->ID = 1000009;
  scene.Step(0);
  EXPECT_EQ(text->text, "Free\ngift");
  // Overwriting the text makes the refill visible; otherwise the next text check would pass even
  // if ChangeLanguage left the label alone.
  text->text = "stale";
  LocaliztionManager::ChangeLanguage(Language::DE);
  EXPECT_EQ(platform::Services::Store().GetString("NowLanguage", ""), "DE");
  EXPECT_EQ(text->text, "Free\ngift");  // the current language still reads EN
  EXPECT_EQ(label->LanguageCheck, Language::DE);
  obj->SetActive(false);
  text->text = "stale";
  obj->SetActive(true);  // DE differs from the current EN: refilled and set to EN
  EXPECT_EQ(text->text, "Free\ngift");
  EXPECT_EQ(label->LanguageCheck, Language::EN);
}
