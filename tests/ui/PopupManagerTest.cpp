/*
 * Builds a popup manager with bare popups in a scene and checks which pages open, which count as
 * open, and where closing one of them leads. The manager works from a list of pages that it fills
 * when it starts, so the pages have to be assigned before the first scene step or the list filled
 * again. The last test stands apart and checks how the saved frame rate level becomes a target
 * rate and a label.
 */
#include <gtest/gtest.h>
#include "platform/Services.h"
#include "state/OrvEncryption.h"
#include "platform/Resources.h"

#include "monetization/Popup_VIPShop.h"
#include "platform/Scene.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/PopupShop.h"
#include "ui/kit/PopupLoading.h"
#include "ui/PopupManager.h"
#include "ui/PopupNewCat.h"
#include "ui/PopupOption.h"
#include "ui/kit/PopupTips.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupRateUs.h"
#include "platform/FrameRate.h"
#include "shop/PopupShopTips.h"
#include "state/PlayerPrefsManager.h"

using namespace ui;

namespace {

// Makes the "Main" child before adding the component, so that the popup finds its content group
// already in place. The new object stays in the scene, and only the component is returned.
template <typename T>
T* MakePopup(platform::Scene& s, const std::string& name) {
  auto* root = s.CreateObject(name);
  s.CreateObject("Main", root);
  return root->AddComponent<T>();
}

class PopupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pm = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
    // These pointers are set before the step below, because the manager lists its pages when it
    // starts. The optional pages of a later test are added afterwards and need an explicit
    // FillPopupList.
    pm->PopupOptionScript = MakePopup<PopupOption>(scene, "Option");
    pm->PopupShopScript = MakePopup<shop::PopupShop>(scene, "Shop");
    pm->PopupLoadingScript = MakePopup<PopupLoading>(scene, "Loading");
    pm->PopupTutorialScript = MakePopup<PopupTutorial>(scene, "Tutorial");
    pm->PopupNewCatScript = MakePopup<PopupNewCat>(scene, "NewCat");
    pm->PopupNoMoreMoveScript = MakePopup<PopupTips>(scene, "NoMoreMove");
    pm->Popup_VIPShop = MakePopup<monetization::Popup_VIPShop>(scene, "VIPShop");
    scene.Step(0.016f);  // the manager starts: list filled, every page hidden
  }
  platform::Scene scene{1};
  PopupManager* pm = nullptr;
};

}  // namespace

TEST_F(PopupFixture, StartsWithEveryPageHiddenAndTracksWhatIsOpen) {
  EXPECT_FALSE(pm->HasOtherPageShow());
  EXPECT_FALSE(pm->PopupOptionScript->MainGroup->activeSelf());
  pm->ShowPopupOption();
  pm->ShowPopupShop();
  // The page passed in is left out of the question, so the open options page does not count here.
  EXPECT_TRUE(pm->HasOtherPageShow(pm->PopupOptionScript));  // because of the shop
  // Opening a page moves it behind its siblings: with n roots in the scene it ends up at index n -
  // 1.
  EXPECT_EQ(pm->PopupShopScript->gameObject().GetSiblingIndex(), static_cast<int>(scene.Roots().size()) - 1);
  pm->CloseAllPage();
  EXPECT_FALSE(pm->HasOtherPageShow());
}

TEST_F(PopupFixture, TheVipShopNeverCountsAndLoadingAndTutorialSurviveCloseAll) {
  // Opened directly, the VIP shop is on screen, yet the manager still reports no other page.
  pm->Popup_VIPShop->MoveInScreen();
  EXPECT_FALSE(pm->HasOtherPageShow());
  pm->ShowPopupLoading("Show Ads");
  pm->ShowPopupTutorial(1);
  pm->CloseAllPage();
  EXPECT_TRUE(pm->PopupLoadingScript->IsShow());
  EXPECT_EQ(pm->PopupLoadingScript->ActionDesc, "Show Ads");
  EXPECT_TRUE(pm->PopupTutorialScript->IsShow());
  EXPECT_TRUE(pm->HasOtherPageShow());
}

TEST_F(PopupFixture, TutorialStepsOutsideOneToFiveDoNothing) {
  // 0 and 6 are the nearest values outside the valid range, so both of its ends are checked.
  pm->ShowPopupTutorial(0);
  pm->ShowPopupTutorial(6);
  EXPECT_FALSE(pm->PopupTutorialScript->IsShow());
  pm->ShowPopupTutorial(3);
  EXPECT_EQ(pm->PopupTutorialScript->Step, 3);
}

TEST_F(PopupFixture, NewPetNoticeSendsItsEventEvenWithoutThePopup) {
  pm->ShowPopupNewCat(6);
  EXPECT_TRUE(pm->PopupNewCatScript->IsShow());
  EXPECT_EQ(pm->PopupNewCatScript->ID, 6);
  pm->PopupNewCatScript = nullptr;
  pm->ShowPopupNewCat(7);
  const auto& hits = services::OrvAnalytics::Recent();
  // One event came from ID 6 with the popup and one from ID 7 without it, so the event must be
  // sent independently of the page.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].category, "Pet");
  EXPECT_EQ(hits[1].action, "PetLevelUp");
  EXPECT_EQ(hits[1].label, "7");
}

TEST_F(PopupFixture, NoMoreMoveNoticeRunsItsActionOnClose) {
  pm->ShowPopupNoMoreMove();
  // The action has to be set by the time the notice is shown, because CloseWithAction is what runs
  // it.
  ASSERT_TRUE(pm->PopupNoMoreMoveScript->CloseAfterDo);
  pm->PopupNoMoreMoveScript->CloseWithAction();
  EXPECT_FALSE(pm->PopupNoMoreMoveScript->IsShow());
}

TEST_F(PopupFixture, ClosingTheNewPetNoticeLeadsOn) {
  pm->PopupShopTipsScript = MakePopup<shop::PopupShopTips>(scene, "ShopTips");
  pm->PopupRateUs = MakePopup<ui::PopupRateUs>(scene, "RateUs");
  pm->FillPopupList();
  auto* newCat = pm->PopupNewCatScript;
  // IDs are clamped to 1..50: 0 becomes 1 and 60 becomes 50.
  newCat->ShowNewCat(0);
  EXPECT_EQ(newCat->ID, 1);
  newCat->ShowNewCat(60);
  EXPECT_EQ(newCat->ID, 50);

  // With the tutorial unfinished, closing would lead to tutorial step 5 instead, as the last block
  // shows. Here the flag is set, and closing after pet 5 opens the shop tips.
  state::PlayerPrefsManager::SetIsFinishTutorial(true);
  newCat->ShowNewCat(5);
  newCat->OnClose();
  EXPECT_TRUE(pm->PopupShopTipsScript->IsShow());
  EXPECT_FALSE(newCat->IsShow());

  // The rating page stays hidden once its flag is set, as after pet 9; with the flag cleared,
  // closing after pet 13 opens it.
  state::PlayerPrefsManager::SetIsRateUs(true);
  newCat->ShowNewCat(9);
  newCat->OnClose();
  EXPECT_FALSE(pm->PopupRateUs->IsShow());
  state::PlayerPrefsManager::SetIsRateUs(false);
  newCat->ShowNewCat(13);
  newCat->OnClose();
  EXPECT_TRUE(pm->PopupRateUs->IsShow());

  state::PlayerPrefsManager::SetIsFinishTutorial(false);  // the first merge of the tutorial
  newCat->ShowNewCat(2);
  newCat->OnClose();
  EXPECT_EQ(pm->PopupTutorialScript->Step, 5);
}

TEST(FrameRate, TheSavedLevelSetsTheTargetAndTogglingCycles) {
  // The shown text, "{0} FPS", comes from the text table.
  const std::string texts = R"({"LocaliztionData": [{"ID": 1400116, "EN": "{0} FPS"}]})";
  auto resources = std::make_shared<platform::MemoryResources>();
  resources->Put("Config/LocalizationData",
                 state::OrvEncryption::SimpleEncryptBytes(std::vector<std::uint8_t>(texts.begin(), texts.end())));
  platform::Services::Install<platform::IResources>(resources);
  // Levels 0 and 1 both give 60, and a level outside the table, such as 9, falls back to 60 as
  // well.
  struct Case {
    int level, fps;
  } cases[] = {{0, 60}, {1, 60}, {2, 55}, {3, 40}, {4, 30}, {5, 15}, {9, 60}};
  for (auto c : cases) {
    ui::PopupOption::SetFPSLevel(c.level);
    // SetFPSLevel only chooses the level here; SetupFPS is called to turn it into the target rate.
    ui::PopupOption::SetupFPS();
    EXPECT_EQ(platform::FrameRate::Target(), c.fps) << c.level;
  }
  platform::Scene scene(1);
  auto* option = scene.CreateObject("Option")->AddComponent<ui::PopupOption>();
  option->FpsText = scene.CreateObject("FpsText")->AddComponent<platform::Text>();
  ui::PopupOption::SetFPSLevel(5);
  // From 5, the last level, toggling wraps round to 0. The label is filled from the text table,
  // with 60 in place of {0}.
  option->ToggleFPS();
  EXPECT_EQ(ui::PopupOption::FPSLevel(), 0);
  EXPECT_EQ(option->FpsText->text, "60 FPS");
}
