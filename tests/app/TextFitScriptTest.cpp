// Every text of the text table fits the label that shows it, in every language, at every window
// size the game supports and at every text size the player may choose, set the way the window's
// renderer sets it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/ScriptFixture.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/TextCache.h"
#include "state/FileModel.h"
#include "state/Localiztion.h"
#include "ui/kit/TextLocalization.h"

namespace {

using platform::Text;

class TextFitInLabels : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    auto table = state::FileModel::LoadJsonConfig<state::AllLocaliztion>("Config/LocalizationData");
    ASSERT_TRUE(table);
    for (const auto& row : table->LocaliztionData) rows_[row.ID] = row;
    if (!out_.ok() || !out_.renderer().texts().Ready()) GTEST_SKIP() << "no software renderer or fonts here";
  }

  // Every language's text of `id` laid out in `label`'s rectangle at each window size; one
  // line per text that does not fit.
  void Check(Text* label, std::uint32_t id, std::vector<std::string>& misfits) {
    // A label that is not there, or a text the table lacks, is a fault of its own, not a fit.
    if (!label) return;  // At() has said which
    auto row = rows_.find(id);
    if (row == rows_.end()) {
      ADD_FAILURE() << label->gameObject().Path() << " shows text " << id << ", which the table does not hold";
      return;
    }
    auto* rect = platform::RectTransform::Of(&label->gameObject());
    ASSERT_NE(rect, nullptr) << label->gameObject().Path();
    // The game's screen is 1080 x 1920 canvas units; a window shows it scaled to fit.
    const float canvas = std::abs(label->transform().lossyScale().y);
    for (float window : {360.0f / 1080, 540.0f / 1080, 1.0f})
      for (int percent : {100, 125, 150}) {
        const float unit = canvas * window;
        for (const char* language : state::Localiztion::Languages) {
          const std::string* text = row->second.Column(language);
          if (!text || text->empty()) continue;
          const std::string shown = state::Localiztion::WithLineBreaks(*text);
          auto req = platform::TextCache::RequestFor(*label, unit, rect->size().x * unit, rect->size().y * unit,
                                                     static_cast<float>(percent) / 100);
          const auto& layout = out_.renderer().texts().Fit(shown, req);
          if (!layout.fits)
            misfits.push_back(label->gameObject().Path() + " [" + language + " at " +
                              std::to_string(static_cast<int>(1080 * window)) + " px wide, text at " +
                              std::to_string(percent) + "%]: \"" + shown + "\" needs " + std::to_string(layout.width) +
                              " x " + std::to_string(layout.height) + " px in " +
                              std::to_string(static_cast<int>(rect->size().x * unit)) + " x " +
                              std::to_string(static_cast<int>(rect->size().y * unit)));
        }
      }
  }

  Text* At(const std::string& path) {
    auto* o = Game().scene().Find(path);
    auto* text = o ? o->GetComponent<Text>() : nullptr;
    if (!text) ADD_FAILURE() << "no label " << path << " to fit its texts in";
    return text;
  }

  std::map<std::uint32_t, state::Localiztion> rows_;
  platform::OffscreenRenderer out_{64, 64};
};

TEST_F(TextFitInLabels, EveryTableTextFitsItsLabelInEveryLanguageAndWindowSize) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 50\nstart\nframes 1\n");
  std::vector<std::string> misfits;
  int labels = 0;
  // Fixed labels, tagged with their text id.
  for (auto* tag : Game().scene().FindObjectsOfType<ui::TextLocalization>(true)) {
    Check(tag->gameObject().GetComponent<Text>(), tag->ID, misfits);
    ++labels;
  }
  EXPECT_GT(labels, 20);
  // Labels the game fills from the table as it goes.
  for (std::uint32_t step = 0; step < 5; ++step)
    Check(At("Popups/PopupTutorial/Main/TextInfo"), 1200018 + step, misfits);
  for (std::uint32_t level = 1; level <= 50; ++level) {
    Check(At("Popups/PopupNewCat/Main/TextName"), 1100000 + level, misfits);
    if (level >= 2 && level <= 45)
      Check(At("Popups/PopupShop/Main/Scroll/Content/Row_0/TextName"), 1100000 + level, misfits);
  }
  Check(At("Popups/PopupShop/Main/Scroll/Content/Gift/ButtonGift/TextTime"), 1000009, misfits);
  // The accessibility switches: "{0}%", "On" and "Off".
  for (std::uint32_t id = 1610005; id <= 1610007; ++id) {
    Check(At("Popups/PopupOption/Main/ButtonTextSize/Value"), id, misfits);
    Check(At("Popups/PopupOption/Main/ButtonReducedMotion/Value"), id, misfits);
  }
  // The next goal on the HUD, and what the cloud-save screen says of the sync folder.
  for (std::uint32_t id = 2900030; id <= 2900033; ++id) Check(At("HUD/GoalLine/Text"), id, misfits);
  for (std::uint32_t id = 2900013; id <= 2900022; ++id)
    if (id != 2900021) Check(At("Popups/PopupCloudSync/Main/TextStatus"), id, misfits);

  std::string all;
  for (auto& m : misfits) all += "\n  " + m;
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit their labels:" << all;
}

}  // namespace
