/*
 * Plays the real game through short text scripts and checks what the screens, the save and the
 * installed platform services hold afterwards. A test first writes any saved values and installs
 * any service it wants to watch, then calls Start, clicks objects by their scene path, and reads
 * the result back through the fixture's lookups or from Dump. Game time passes only as the scripts
 * ask for it in frames or seconds, so counts and animations can be checked at exact moments. A
 * restart is played as quit followed by another start within the same test, with the store kept
 * between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "achievements/PopupAchievement.h"
#include "app/StoreSetup.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/MoneyEarn.h"
#include "economy/GameInfo.h"
#include "foundation/PrefabObjectPool.h"
#include "platform/AnalyticsTrackers.h"
#include "platform/AppWindow.h"
#include "platform/FrameRate.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Presentation.h"
#include "platform/Text.h"
#include "platform/sim/SimAppWindow.h"
#include "platform/sim/SimTrackers.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/kit/GameSounds.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/PopupCommonTips.h"
#include "ui/kit/PopupLoading.h"
#include "ui/PopupManager.h"
#include "ui/PopupOption.h"
#include "ui/PopupPhotoBook.h"
#include "ui/PopupRateUs.h"
#include "ui/PopupRewardPetTips.h"
#include "ui/PopupSharePhoto.h"
#include "shop/PopupShopTips.h"
#include "ui/kit/PopupTips.h"
#include "ui/kit/TextLocalization.h"

using state::PlayerPrefsManager;

namespace {

// The real game on the built tables, the tutorial done, the device clock fixed.
class ProgressScreens : public testsupport::ScriptFixture {
 protected:
  // The silent audio goes in before any script starts the game, so that the music and effects land
  // in the object the tests question. The script here stops short of `start`, which leaves a test
  // room to add saved values of its own.
  void SetUp() override {
    ScriptFixture::SetUp();
    audio = std::make_shared<platform::SilentAudio>(ui::GameSounds());
    platform::Services::Install<platform::IAudio>(audio);
    Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\n");
  }
  // The `before` lines are simply joined in front of `start`, so they must end with a line break
  // of their own, as in "set Stage1MaxLevel int 12\n". Called a second time after `quit`, it
  // starts the game on whatever the first run saved.
  void Start(const std::string& before = "") { Do(before + "start\nseconds 1\n"); }
  // A missing object is recorded as a failure with its path, but EXPECT lets the test run on and
  // null comes back. Code that uses the result directly relies on the object being there. To check
  // that something is gone, ask the scene itself, as the flying gold test does.
  platform::GameObject* Find(const std::string& path) {
    auto* o = Game().scene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // Null has two causes: the object is missing, which Find has already reported, or the object is
  // there without a component of type T, which is not reported here.
  template <typename T>
  T* Get(const std::string& path) {
    auto* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<platform::Text>(path);
    return t ? t->text : "<none>";
  }
  std::string SpriteOf(const std::string& path) {
    auto* i = Get<platform::Image>(path);
    return i ? i->sprite : "<none>";
  }
  ui::PopupManager& Popups() { return *Game().Popups(); }
  // Shared with the installed service, so a test can clear and count what the game has played.
  std::shared_ptr<platform::SilentAudio> audio;
};

// ---- Options ---------------------------------------------------------------------------------

TEST_F(ProgressScreens, MutingTheMusicAndTheSoundSurvivesARestart) {
  Start();
  Do("click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonBGM\n");
  // Opening the options and switching the music may have played sounds too; clearing the history
  // leaves only the sound button's own presses to count.
  audio->ClearHistory();
  Do("click Popups/PopupOption/Main/ButtonSound\n");
  // Switching the effects off is heard; switching them back on is not.
  EXPECT_EQ(audio->CountPlayed("Buttons"), 1);
  // Presses two and three: on again adds nothing, off again adds one, so the count goes from 1 to
  // 2. The odd number of presses also leaves the sound off for the restart below.
  Do("click Popups/PopupOption/Main/ButtonSound\nclick Popups/PopupOption/Main/ButtonSound\n");
  EXPECT_EQ(audio->CountPlayed("Buttons"), 2);
  EXPECT_EQ(SpriteOf("Popups/PopupOption/Main/ButtonBGM"), "btn_music_off");
  EXPECT_EQ(SpriteOf("Popups/PopupOption/Main/ButtonSound"), "btn_sound_off");

  // SetUp does not run again here, so the second start has only the saved settings to learn the
  // two mutes from.
  Do("quit\n");
  Start();
  EXPECT_TRUE(ui::MusicManager::Instance()->BGM->mute());
  EXPECT_TRUE(ui::MusicManager::Instance()->Sound->mute());
  Do("click HUD/ButtonOptions\n");
  EXPECT_EQ(SpriteOf("Popups/PopupOption/Main/ButtonBGM"), "btn_music_off");
  EXPECT_EQ(SpriteOf("Popups/PopupOption/Main/ButtonSound"), "btn_sound_off");
  // Unmuting is not enough on its own: after a start with the music muted, the track must also be
  // playing.
  Do("click Popups/PopupOption/Main/ButtonBGM\n");
  EXPECT_FALSE(ui::MusicManager::Instance()->BGM->mute());
  EXPECT_TRUE(ui::MusicManager::Instance()->BGM->isPlaying());
}

TEST_F(ProgressScreens, TheFrameRateButtonCyclesThroughItsSixLevels) {
  Start();
  Do("click HUD/ButtonOptions\n");
  EXPECT_EQ(TextOf("Popups/PopupOption/Main/ButtonFps/FpsText"), "60 FPS");
  // The states after each press, in order. Levels 0 and 1 both run at 60, so the first press
  // changes no visible text; only the stored level shows that it counted. The sixth press wraps
  // from 5 to 0.
  const struct {
    int level, fps;
  } cycle[] = {{1, 60}, {2, 55}, {3, 40}, {4, 30}, {5, 15}, {0, 60}};
  for (const auto& step : cycle) {
    Do("click Popups/PopupOption/Main/ButtonFps\n");
    EXPECT_EQ(Dump()["store"]["FPSLevel"]["value"], step.level);
    EXPECT_EQ(platform::FrameRate::Target(), step.fps);
    EXPECT_EQ(TextOf("Popups/PopupOption/Main/ButtonFps/FpsText"), std::to_string(step.fps) + " FPS");
  }
}

TEST_F(ProgressScreens, VibrationAndRestoringPurchasesAnswerTheTouch) {
  Start();
  Do("click HUD/ButtonOptions\n");
  auto* mark = Find("Popups/PopupOption/Main/ButtonVibrate/VibrateMark");
  EXPECT_FALSE(mark->activeSelf());
  // The mark stands for vibration being off: it is hidden at first and appears when the setting
  // turns false.
  Do("click Popups/PopupOption/Main/ButtonVibrate\n");
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_FALSE(PlayerPrefsManager::Vibrate());

  Do("click Popups/PopupOption/Main/ButtonRestorePurchase\n");
  // The last recorded event belongs to the click just made. Joining its four fields into one
  // string makes a mismatch in one of them show the whole event.
  const auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.category + "/" + hit.action + "/" + hit.label + "/" + std::to_string(hit.value), "IAPRestore/Click/Value/0");
  // This test installs no store, unlike the purchase test further down, so the answer is the
  // notice that the store is not available. ASSERT stops the test before the wording of a notice
  // that never opened is compared.
  ASSERT_TRUE(Popups().PopupCommonTips->IsShow());
  EXPECT_EQ(Popups().PopupCommonTips->Detail, "The store is not available right now. Please try again later.");
}

TEST_F(ProgressScreens, AccessibilityOptionsSayTheirSettingApplyAtOnceAndComeBackAtTheNextStart) {
  using platform::Presentation;
  const std::string at = "Popups/PopupOption/Main/";
  Start();
  Do("click HUD/ButtonOptions\n");
  EXPECT_EQ(TextOf(at + "ButtonTextSize/Value"), "100%");
  EXPECT_EQ(TextOf(at + "ButtonReducedMotion/Value"), "Off");
  EXPECT_EQ(SpriteOf(at + "ButtonHighContrast"), "btn_grey");
  // Dark words on the pale button.
  EXPECT_LT(Get<platform::Text>(at + "ButtonHighContrast/Value")->color.r, 0.5f);
  // Each press goes one step up from 100%. Both factors, 1.25 and 1.5, are exact in binary, so
  // they can be compared for equality.
  for (const auto& [percent, scale] : {std::pair{"125%", 1.25f}, {"150%", 1.5f}}) {
    Do("click " + at + "ButtonTextSize\n");
    EXPECT_EQ(TextOf(at + "ButtonTextSize/Value"), percent);
    EXPECT_EQ(Presentation::TextScale(), scale);
  }
  Do("click " + at + "ButtonReducedMotion\nclick " + at + "ButtonHighContrast\n");
  EXPECT_EQ(TextOf(at + "ButtonReducedMotion/Value"), "On");
  EXPECT_EQ(SpriteOf(at + "ButtonHighContrast"), "btn_green");
  EXPECT_TRUE(Presentation::ReducedMotion());
  EXPECT_TRUE(Presentation::HighContrast());
  // High contrast swaps a picture by name: "badge" becomes "badge_contrast", while "coin" has no
  // such variant in use and passes through unchanged.
  EXPECT_EQ(Presentation::Shown("badge"), "badge_contrast");
  EXPECT_EQ(Presentation::Shown("coin"), "coin");

  // A new launch starts from the defaults and takes the saved settings back.
  Do("quit\n");
  Start();
  EXPECT_EQ(Presentation::TextScale(), 1.5f);
  EXPECT_TRUE(Presentation::ReducedMotion());
  EXPECT_TRUE(Presentation::HighContrast());
  // A third step from 150% wraps round to 100%. Reduced motion is not touched here, so it must
  // still be on at the end, which shows that the three settings are kept apart.
  Do("click HUD/ButtonOptions\nclick " + at + "ButtonTextSize\nclick " + at + "ButtonHighContrast\n");
  EXPECT_EQ(TextOf(at + "ButtonTextSize/Value"), "100%");
  EXPECT_EQ(Presentation::TextScale(), 1.0f);
  EXPECT_FALSE(Presentation::HighContrast());
  EXPECT_EQ(Presentation::Shown("badge"), "badge");
  // The save holds the size as a whole percentage, 100, while Presentation works with the factor,
  // 1.0.
  EXPECT_EQ(PlayerPrefsManager::TextSizePercent(), 100);
  EXPECT_TRUE(PlayerPrefsManager::IsReducedMotion());
}

// Earning pets float their amounts up; with reduced motion nothing floats, and the gold still
// comes in and shows in the wallet.
TEST_F(ProgressScreens, ReducedMotionFloatsNoAmountsWhileTheGoldStillComesIn) {
  // Two pets, levels 5 and 6, are on the board to earn. The raw string takes in the line break
  // before its closing parenthesis, and that break ends the `set` command before `start` is joined
  // on.
  Start(
      R"(set Stage1StandState string {"StandStateList":[{"State":2,"BoxType":0,"Level":5},{"State":2,"BoxType":0,"Level":6}]}
)");
  // Amounts on screen: the pool keeps the spent ones, parked out of sight.
  auto floating = [&] {
    // The number of objects says nothing, because the pool keeps them all. Only the position tells
    // an amount in use from a parked one.
    const auto all = Game().scene().FindObjectsOfType<board::MoneyEarn>();
    return std::count_if(all.begin(), all.end(), [](board::MoneyEarn* m) {
      return m->transform().position() != foundation::PrefabObjectPool::OutOfScreenPos;
    });
  };
  // The type is the one count_if returns for these iterators; std::max needs both of its arguments
  // to have the same type.
  std::ptrdiff_t most = 0;
  // An amount is on screen for only part of the time, so a single look could miss it. Forty looks,
  // six frames apart, cover 240 frames and keep the highest count.
  for (int i = 0; i < 40; ++i) {
    Do("frames 6\n");
    most = std::max(most, floating());
  }
  // Without amounts seen here, the zero expected after the switch would prove nothing.
  EXPECT_GT(most, 0);
  // The two seconds at the end let amounts that were already floating finish, so that they are not
  // counted against the new setting.
  Do("click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonReducedMotion\n"
     "click Popups/PopupOption/Main/ButtonClose\nseconds 2\n");
  // Read after the switch, so the rise checked at the end can come only from gold earned with
  // reduced motion on.
  const double before = economy::GameInfo::Instance()->Money();
  most = 0;
  for (int i = 0; i < 40; ++i) {
    Do("frames 6\n");
    most = std::max(most, floating());
  }
  EXPECT_EQ(most, 0);
  EXPECT_GT(economy::GameInfo::Instance()->Money(), before);
}

// ---- Loading ---------------------------------------------------------------------------------

TEST_F(ProgressScreens, TheLoadingNoticeCountsAMinuteAndOnlyThenGivesUp) {
  Start();
  auto* loading = Popups().PopupLoadingScript;
  // The count starts at 1, not 0, so after n seconds it reads n + 1: 59 seconds later it says 60
  // of 60 and has still not timed out.
  Popups().ShowPopupLoading("Show Ads");
  EXPECT_EQ(loading->Info->text, "Please wait (1/60) while Show Ads ...");
  Do("seconds 59\n");
  EXPECT_EQ(loading->Info->text, "Please wait (60/60) while Show Ads ...");
  // Closed at 59 seconds: the time-out never comes.
  Popups().ClosePopupLoading();
  // Five more seconds pass the full minute, 64 in all. A count still running behind the closed
  // notice would open the time-out message here.
  Do("seconds 5\n");
  EXPECT_FALSE(Popups().PopupCommonTips->IsShow());

  // Shown again: the count starts over; shown while shown, it only changes what it waits for.
  Popups().ShowPopupLoading("Purchasing");
  EXPECT_EQ(loading->Info->text, "Please wait (1/60) while Purchasing ...");
  Do("seconds 30\n");
  // The new reason replaces the text but not the clock: 30 seconds before and 1 after make 31,
  // shown as 32. A restarted count would read 2.
  Popups().ShowPopupLoading("Show Ads");
  Do("seconds 1\n");
  EXPECT_EQ(loading->Info->text, "Please wait (32/60) while Show Ads ...");
  // 30 + 1 + 28 makes 59 seconds, the last moment at which the notice is still up; the next second
  // completes the minute.
  Do("seconds 28\n");
  EXPECT_TRUE(loading->IsShow());
  Do("seconds 1\n");  // a minute after it was shown
  EXPECT_FALSE(loading->IsShow());
  ASSERT_TRUE(Popups().PopupCommonTips->IsShow());
  EXPECT_EQ(Popups().PopupCommonTips->Title, "Timeout");
  // The message names the latest reason, "Show Ads", although the notice was first opened for
  // "Purchasing".
  EXPECT_EQ(Popups().PopupCommonTips->Detail, "Show Ads time out, please check your network connect.");
}

// ---- The photo book ----------------------------------------------------------------------------

TEST_F(ProgressScreens, ThePhotoBookPagesThroughTheFiftyPetsAndOpensOnlyDiscoveredOnes) {
  // Twelve discovered pets put the border between known and unknown inside the second page of ten:
  // Photo_2 is pet 12, the last known, and Photo_3 is pet 13, the first unknown.
  Start("set Stage1MaxLevel int 12\n");
  const std::string book = "Popups/PopupPhotoBook/Main/";
  Do("click HUD/BottomRightGroup/ButtonAlbum\n");
  auto* back = Find(book + "ButtonBack");
  auto* next = Find(book + "ButtonNext");
  EXPECT_FALSE(back->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(TextOf(book + "Photo_1/TextNum"), "01");
  EXPECT_EQ(TextOf(book + "Photo_10/TextNum"), "10");
  // Icon names run in steps of two: pet n uses 2n - 1, so pet 9 shows "17" and pet 12, further
  // down, shows "23".
  EXPECT_EQ(SpriteOf(book + "Photo_9/ImageCatIcon"), "17");

  Do("click " + book + "ButtonNext\n");
  EXPECT_EQ(TextOf(book + "Photo_2/TextNum"), "12");
  auto* discovered = Get<platform::Image>(book + "Photo_2/ImageCatIcon");
  auto* hidden = Get<platform::Image>(book + "Photo_3/ImageCatIcon");
  // White leaves the picture in its own colours; an undiscovered pet is drawn with some other
  // tint.
  EXPECT_EQ(discovered->color, platform::Color::White());
  EXPECT_NE(hidden->color, platform::Color::White());
  // An undiscovered pet ignores the touch; a discovered one opens its photo.
  Do("click " + book + "Photo_3/ElementBack\n");
  EXPECT_FALSE(Popups().PopupSharePhotoScript->IsShow());
  Do("click " + book + "Photo_2/ElementBack\n");
  ASSERT_TRUE(Popups().PopupSharePhotoScript->IsShow());
  EXPECT_EQ(TextOf("Popups/PopupSharePhoto/Main/TextName"), "Snickerdoodle");
  EXPECT_EQ(SpriteOf("Popups/PopupSharePhoto/Main/ImageCatIcon"), "23");
  Do("click Popups/PopupSharePhoto/Main/ButtonShare\nclick Popups/PopupSharePhoto/Main/ButtonClose\n");
  EXPECT_FALSE(Popups().PopupSharePhotoScript->IsShow());

  // Three presses from page 2 lead to page 5, pets 41 to 50, where the next arrow goes away just
  // as the back arrow was missing on page 1.
  Do("click " + book + "ButtonNext\nclick " + book + "ButtonNext\nclick " + book + "ButtonNext\n");
  EXPECT_EQ(TextOf(book + "Photo_1/TextNum"), "41");
  EXPECT_EQ(TextOf(book + "Photo_10/TextNum"), "50");
  EXPECT_FALSE(next->activeSelf());
  EXPECT_EQ(TextOf(book + "TextPage"), "Page 5 of 5");

  // Left on page 4 (the fourth of five), the book reopens there with both arrows.
  Do("click " + book + "ButtonBack\nclick " + book + "ButtonClose\nclick HUD/BottomRightGroup/ButtonAlbum\n");
  // NowPage counts from zero while the page label counts from one, so page 4 is 3 here and its
  // first photo is 3 * 10 + 1 = 31.
  EXPECT_EQ(ui::PopupPhotoBook::NowPage(), 3);
  EXPECT_EQ(TextOf(book + "Photo_1/TextNum"), "31");
  EXPECT_TRUE(back->activeSelf());
  EXPECT_TRUE(next->activeSelf());
}

// ---- Rating, quitting, the reward pet ------------------------------------------------------------

TEST_F(ProgressScreens, TheNinthPetAsksForARatingUntilThePlayerRates) {
  auto attribution = std::make_shared<platform::SimAttributionTracker>();
  platform::Services::Install<platform::IAttributionTracker>(attribution);
  Start();
  // Announces the ninth pet directly, with no merging up to it. The rating question follows when
  // this popup is closed, not when it opens.
  Popups().ShowPopupNewCat(9);
  Do("click Popups/PopupNewCat/Main/ButtonClose\n");
  ASSERT_TRUE(Popups().PopupRateUs->IsShow());
  Do("click Popups/PopupRateUs/Main/ButtonLater\n");
  EXPECT_FALSE(Popups().PopupRateUs->IsShow());
  EXPECT_FALSE(PlayerPrefsManager::IsRateUs());

  // "Later" does not count as having rated, so the question may come back, here at the thirteenth
  // pet.
  Popups().ShowPopupNewCat(13);
  Do("click Popups/PopupNewCat/Main/ButtonClose\nclick Popups/PopupRateUs/Main/ButtonSure\n");
  EXPECT_TRUE(PlayerPrefsManager::IsRateUs());
  // back() on an empty list is undefined, so the test has to stop here if nothing was reported.
  ASSERT_FALSE(attribution->calls.empty());
  EXPECT_EQ(attribution->calls.back().name, "af_rate");
  Popups().ShowPopupNewCat(16);
  Do("click Popups/PopupNewCat/Main/ButtonClose\n");
  EXPECT_FALSE(Popups().PopupRateUs->IsShow());
  EXPECT_EQ(ui::PopupRateUs::GetRateGameURL(), "market://details?id=com.Orrindale.PelloHaven");
}

TEST_F(ProgressScreens, TheQuitQuestionQuitsOrStays) {
  // The simulated window counts requests to quit, so the test can see one without the process
  // ending.
  auto window = std::make_shared<platform::SimAppWindow>();
  platform::Services::Install<platform::IAppWindow>(window);
  Start();
  auto* quit = Find("Popups/PopupQuitGame")->GetComponent<ui::Popup>();
  Popups().ShowPopupQuitGame();  // the manager never opens it
  EXPECT_FALSE(quit->IsShow());
  // Opened directly, since the manager's own call leaves the popup closed. "No" closes it again,
  // which is why it has to be opened a second time before "Yes".
  quit->MoveInScreen();
  Do("click Popups/PopupQuitGame/Main/ButtonNo\n");
  EXPECT_FALSE(quit->IsShow());
  EXPECT_EQ(window->quit, 0);
  quit->MoveInScreen();
  Do("click Popups/PopupQuitGame/Main/ButtonYes\n");
  EXPECT_EQ(window->quit, 1);
}

TEST_F(ProgressScreens, TheRewardPetNoticeShowsThePetAndItsLevel) {
  Start();
  Popups().ShowPopupRewardPetTips(7);
  // Pet 7 uses icon 2 * 7 - 1 = 13, the numbering the photo book follows.
  EXPECT_EQ(SpriteOf("Popups/PopupRewardPetTips/Main/PetIcon"), "13");
  EXPECT_EQ(TextOf("Popups/PopupRewardPetTips/Main/PetLevel"), "Lv.7");
  Do("click Popups/PopupRewardPetTips/Main/ButtonOk\n");
  EXPECT_FALSE(Popups().PopupRewardPetTips->IsShow());
}

// ---- The short notices ---------------------------------------------------------------------------

// Every notice draws inside its own panel, and one with a title says more than its title.
TEST_F(ProgressScreens, TheNoticesFitTheirPanelsAndThoseWithATitleShowWhatHappened) {
  Start();
  auto& pm = Popups();
  struct Case {
    ui::Popup* popup;
    const char* name;
    bool titled;
    std::size_t pictures;
  };
  // Each popup is opened directly, with no need to bring about the event it reports. `titled` asks
  // for a message that differs from the title, and `pictures` is the number of pictures a tips
  // popup must hold.
  for (const Case& c : {Case{pm.PopupNewLandScript, "PopupNewLand", true, 2},
                        Case{pm.Popup2XMoneyActiveScript, "Popup2XMoneyActive", true, 1},
                        Case{pm.PopupShopTipsScript, "PopupShopTips", true, 0},
                        Case{pm.PopupNotEnoughLandScript, "PopupNotEnoughLand", false, 0},
                        Case{pm.PopupNoMoreMoveScript, "PopupNoMoreMove", false, 0}}) {
    c.popup->MoveInScreen();
    Do("seconds 1\n");
    const std::string main = std::string("Popups/") + c.name + "/Main/";
    auto panel = platform::RectTransform::Of(Find(main + "Panel"))->WorldRect();
    // Goes through everything beside the panel under the same parent. The panel itself is among
    // them and fits trivially; the shade and anything switched off are not measured.
    for (auto* child : Find(main + "Panel")->parent()->children()) {
      if (child->name() == "Shade" || !child->activeSelf()) continue;
      // A child must lie within the panel on all four sides. The close button is allowed half its
      // width beyond each: one 40 wide may stand out by 20, so its centre can sit on the edge.
      auto r = platform::RectTransform::Of(child)->WorldRect();
      // The close button may sit on the panel's edge, as on every popup, but no further out.
      const float slack = child->name() == "ButtonClose" ? r.w / 2 : 0;
      EXPECT_TRUE(r.x >= panel.x - slack && r.x + r.w <= panel.x + panel.w + slack && r.y >= panel.y - slack &&
                  r.y + r.h <= panel.y + panel.h + slack)
          << main << child->name() << " lies outside its panel";
    }
    const std::string message = TextOf(main + "TextMessage");
    EXPECT_FALSE(message.empty()) << c.name;
    if (c.titled) {
      EXPECT_NE(message, TextOf(main + "TextTitle")) << c.name;
    }
    // Pictures belong to ui::PopupTips alone. For another kind of popup the cast gives null and
    // the count in the table is not compared.
    if (auto* tips = dynamic_cast<ui::PopupTips*>(c.popup)) {
      EXPECT_EQ(tips->Pictures.size(), c.pictures) << c.name;
    }
    // Closed before the next case opens, so that the notices are measured one at a time.
    Do(std::string("click ") + main + "ButtonClose\nseconds 1\n");
    EXPECT_FALSE(c.popup->IsShow()) << c.name;
  }
}

// The level-up notice shows the stand that just arrived, whichever kind it is.
TEST_F(ProgressScreens, TheNewLandNoticeShowsTheStandThatArrived) {
  // Four level 3 pets make two pairs, and merging both is enough to reach player level 2. Both
  // merges produce a level 4 pet, of which only the first can be new, so the script tries to close
  // the new-pet popup rather than counting on it.
  Start(R"(set Stage1StandState string {"StandStateList":[{"State":2,"BoxType":0,"Level":3},)"
        R"({"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":3}]})"
        "\n");
  Do("drag 0 1\nseconds 1\ntry click Popups/PopupNewCat/Main/ButtonClose\ndrag 2 3\nseconds 1\n"
     "try click Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n");
  // Stops here if the level was not reached, since then there is no new stand to compare with.
  ASSERT_EQ(PlayerPrefsManager::Level(), 2);
  ASSERT_TRUE(Popups().PopupNewLandScript->IsShow());
  // The newest stand is the last in the list. Taking the picture's name from the board itself
  // keeps the test independent of which kind of stand arrives; the front piece has the same name
  // with "_front" added.
  const std::string arrived = Game().Board()->CatStandList.back()->StandSprite->sprite;
  EXPECT_EQ(SpriteOf("Popups/PopupNewLand/Main/ImageStand"), arrived);
  EXPECT_EQ(SpriteOf("Popups/PopupNewLand/Main/ImageStandFront"), arrived + "_front");
}

// ---- Achievements in play ----------------------------------------------------------------------

TEST_F(ProgressScreens, PlayFeedsTheAchievementsAndAClaimPaysItsGold) {
  // One tap short of the first tier, so the mark is still hidden and the single tap below
  // completes the hundred.
  Start("set Stage1TapBox int 99\n");
  EXPECT_FALSE(Find("HUD/BottomLeftGroup/ButtonAchievement/ImageExclamationAchievement")->activeSelf());
  Do("tap-spawner\n");
  EXPECT_TRUE(Find("HUD/BottomLeftGroup/ButtonAchievement/ImageExclamationAchievement")->activeSelf());
  Do("click HUD/BottomLeftGroup/ButtonAchievement\nframes 1\n");  // its labels fill in as it shows
  const std::string row = "Popups/PopupAchievement/Main/Row_0/";
  EXPECT_EQ(TextOf(row + "TextName"), "Eager Tapper");
  EXPECT_EQ(TextOf(row + "TextInfo"), "Tap the box button 100 times");
  EXPECT_EQ(TextOf(row + "TextProgress"), "100/100");
  EXPECT_EQ(TextOf(row + "ButtonReward/TextClaim"), "Claim");
  EXPECT_EQ(TextOf(row + "ButtonReward/TextGet"), "300.00K");
  EXPECT_TRUE(Find(row + "ButtonReward/ClaimCue")->activeSelf());
  EXPECT_TRUE(Dump()["ui"][row + "ButtonReward"]["interactable"]);
  // Taken just before the claim, with no time run in between, so the difference is exactly the
  // reward: "300.00K" on the button is 300000 gold.
  const double before = Dump()["wallet"]["gold"];
  Do("click " + row + "ButtonReward\n");
  EXPECT_DOUBLE_EQ(Dump()["wallet"]["gold"].get<double>(), before + 300000);
  // The claim answers: the row moves on to the next tier, with nothing to claim there yet...
  EXPECT_EQ(TextOf(row + "TextName"), "Busy Tapper");
  // The taps are not used up by the claim: the same 100 count towards the next tier's 1000.
  EXPECT_EQ(TextOf(row + "TextProgress"), "100/1000");
  EXPECT_FALSE(Dump()["ui"][row + "ButtonReward"]["interactable"]);
  EXPECT_FALSE(Find(row + "ButtonReward/ClaimCue")->activeSelf());
  // ...and the gold flies from the claim button to the wallet's coin, where it is gone.
  auto* coin = Find("Popups/PopupAchievement/FlyingGold");
  ASSERT_NE(coin, nullptr);
  // Target and start are both read before any time passes, while the coin still lies on the claim
  // button; moving time on first would spoil the comparison of distances.
  const auto target = Find("HUD/TopCenterMoneyGroup/ImageCoin")->transform().position();
  const auto start = coin->transform().position();
  EXPECT_EQ(start, Find(row + "ButtonReward")->transform().position());
  Do("seconds 0.3\n");
  EXPECT_LT((coin->transform().position() - target).Magnitude(), (start - target).Magnitude());
  // 0.7 seconds after the claim the coin must be gone. The scene is asked directly because the
  // fixture's Find would report the missing object as a failure.
  Do("seconds 0.4\n");
  EXPECT_EQ(Game().scene().Find("Popups/PopupAchievement/FlyingGold"), nullptr);
}

// ---- Language ------------------------------------------------------------------------------------

TEST_F(ProgressScreens, ALanguageSwitchRedrawsEveryScreen) {
  // With three pets discovered, Photo_3 opens its share popup; an undiscovered one would ignore
  // the click and leave that screen unseen.
  Start("set Stage1MaxLevel int 3\n");
  auto showAll = [&] {
    // Each screen gets a frame while it is open, because some labels are filled in only as the
    // screen shows; closing it at once would leave them empty.
    Do("click HUD/BottomLeftGroup/ButtonAchievement\nframes 1\nclick Popups/PopupAchievement/Main/ButtonClose\n"
       "click HUD/ButtonOptions\nframes 1\nclick Popups/PopupOption/Main/ButtonClose\n"
       "click HUD/BottomRightGroup/ButtonAlbum\nframes 1\nclick Popups/PopupPhotoBook/Main/Photo_3/ElementBack\n"
       "frames 1\nclick Popups/PopupSharePhoto/Main/ButtonClose\nclick Popups/PopupPhotoBook/Main/ButtonClose\n");
    // These four are opened from code, as no click in this script leads to them. The loading
    // notice is closed by its own call below, which also ends its count towards the time-out.
    Popups().ShowPopupLoading("Show Ads");
    Popups().ShowPopupRewardPetTips(3);
    Popups().PopupRateUs->MoveInScreen();
    Find("Popups/PopupQuitGame")->GetComponent<ui::Popup>()->MoveInScreen();
    Do("frames 1\n");
    Popups().CloseAllPage();
    Popups().ClosePopupLoading();
  };
  showAll();  // as a player who has seen every screen
  const char* screens[] = {"PopupAchievement", "PopupOption", "PopupPhotoBook", "PopupSharePhoto", "PopupLoading",
                           "PopupRateUs",      "PopupQuitGame", "PopupRewardPetTips"};
  // Wipe every text of the screens, then switch.
  std::vector<platform::Text*> labels;
  int fixed = 0;
  for (const char* name : screens) {
    auto* root = Find(std::string("Popups/") + name);
    // Walks the whole tree under the screen with a stack of its own, so labels at any depth are
    // found. The order does not matter.
    std::vector<platform::GameObject*> stack{root};
    while (!stack.empty()) {
      auto* o = stack.back();
      stack.pop_back();
      for (auto* c : o->children()) stack.push_back(c);
      auto* t = o->GetComponent<platform::Text>();
      if (!t) continue;
      if (o->GetComponent<ui::TextLocalization>()) ++fixed;
      // Emptied so that a text left over from the old language cannot pass for a new one. The
      // pointers are used again after the screens have been shown a second time, so those screens
      // must keep their label objects.
      t->text.clear();
      labels.push_back(t);
    }
  }
  // Guards the walk itself: if it found hardly any labels, the check at the end would pass without
  // having looked at much.
  ASSERT_GE(fixed, 15);
  ui::LocaliztionManager::ChangeLanguage(ui::Language::DE);
  EXPECT_EQ(Dump()["store"]["NowLanguage"]["value"], "DE");
  // Every label is filled again at once; the drawn texts as soon as their screen shows.
  showAll();
  for (auto* t : labels) {
    // Left empty on purpose, or the texts of other screens' rows in the options.
    const std::string name = t->gameObject().name(), parent = t->gameObject().parent()->name();
    // Labels are excused by their own name or, for three rows of the options, by the name of the
    // object directly above them. A name excuses the label on every screen, so no TextTitle is
    // checked here.
    const bool leftEmpty = name == "DebugText" || name == "TextTitle" || name == "TextVersion" ||
                           parent == "ButtonUpdate" || parent == "ButtonLeaderboards" || parent == "ButtonCloudSave";
    if (!leftEmpty) {
      EXPECT_FALSE(t->text.empty()) << t->gameObject().name() << " of " << t->gameObject().parent()->name();
    }
  }
}

}  // namespace

// ---- Purchases in the analytics ------------------------------------------------------------------

TEST_F(ProgressScreens, APurchaseIsReportedOnceWithTheStoresIdWithoutItsPrefix) {
  // The process id in the name keeps test runs at the same time apart. The directory is emptied
  // first, because an earlier run that stopped halfway may have left purchases behind.
  const auto dir = std::filesystem::temp_directory_path() / ("tindlers-progress-iap-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  app::InstallStore(dir.string());
  auto attribution = std::make_shared<platform::SimAttributionTracker>();
  platform::Services::Install<platform::IAttributionTracker>(attribution);
  // Counts by name, since the same tracker also receives events that are not purchases.
  auto purchases = [&] {
    return std::count_if(attribution->calls.begin(), attribution->calls.end(),
                         [](const platform::TrackerCall& c) { return c.name == "af_purchase"; });
  };
  Start();
  Do("click HUD/ButtonUpgrade\nclick Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1\nseconds 0.5\n");
  ASSERT_EQ(purchases(), 1);
  // The check above guarantees a match, so the iterator can be dereferenced. The reference points
  // into the tracker's list, so it is used up before the restart, which may add entries and move
  // them.
  const auto& bought = *std::find_if(attribution->calls.begin(), attribution->calls.end(),
                                     [](const platform::TrackerCall& c) { return c.name == "af_purchase"; });
  // Parameters are checked by position; confirming the name of entry 2 first shows that the next
  // line really looks at the product id.
  EXPECT_EQ(bought.params[2].first, "af_content_id");
  EXPECT_EQ(bought.params[2].second.find("com.Orrindale."), std::string::npos);
  EXPECT_EQ(bought.params[1].second, "NonConsumable");
  // Delivered again by the store after a restart, it is granted and reported once.
  Do("quit\nstart\nseconds 1\n");
  // The tracker stays installed across the restart and keeps its list, so a second report of the
  // same purchase would make this 2.
  EXPECT_EQ(purchases(), 1);
  std::filesystem::remove_all(dir);
}

// ---- The back key ----------------------------------------------------------------------------------

TEST_F(ProgressScreens, TheBackKeyClosesWhatIsOpenAndOtherwiseSendsTheGameToTheBackground) {
  auto window = std::make_shared<platform::SimAppWindow>();
  platform::Services::Install<platform::IAppWindow>(window);
  Start();
  Do("click HUD/ButtonOptions\n");
  // The key is only noted here; the frame that follows lets the game act on it.
  Game().scene().PressBackKey();
  Do("frames 1\n");
  EXPECT_FALSE(Popups().PopupOptionScript->IsShow());
  EXPECT_EQ(window->minimized, 0) << "the key that closed the options must not also hide the game";
  // With the options now closed nothing is left to close, so this second press sends the game to
  // the background. It must not quit, which the last check confirms.
  Game().scene().PressBackKey();
  Do("frames 1\n");
  EXPECT_EQ(window->minimized, 1);
  EXPECT_EQ(window->quit, 0);
}
