/*
 * Builds the reward features: the tips notice, the daily series with its HUD button, and the
 * balloon that leads to a random reward. For each it creates the scene objects that run the logic,
 * fills the popup's frame and connects the two by pointers. The popups are read from the manager
 * during the build, so they have to be there beforehand. If a popup or its Main group is absent,
 * its contents are skipped, yet the daily series and the balloon are still created. Sprite names
 * come from one shared UIIcons component, made before the builders that use it.
 */
#include "app/RewardsAssembly.h"

#include <functional>
#include <string>

#include "app/BoardSpace.h"
#include "app/HudLayout.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "rewards/BallnoonReward.h"
#include "rewards/DailyReward.h"
#include "rewards/ListItem_DailyReward.h"
#include "rewards/PopupDailyRewards.h"
#include "rewards/PopupRandomRewards.h"
#include "rewards/RewardItems.h"
#include "rewards/RewardTexts.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/PopupCommonTips.h"
#include "ui/kit/TextLocalization.h"
#include "ui/kit/UIIcons.h"

namespace app {

namespace L = RewardsLayout;
using platform::GameObject;
using platform::Vector2;
using rewards::RewardTexts;

namespace {

// Texts of the reward screens (see RewardTexts for the ones the game code fills).
constexpr std::uint32_t kCountFmt = 1700009;       // "x{0}"
constexpr std::uint32_t kHoursFmt = 1700010;       // "{0} Hours"
constexpr std::uint32_t kMoneyTimesFmt = 1700011;  // "Money {0}x"
constexpr std::uint32_t kSpeedUp4XDesc = 1700012;
constexpr std::uint32_t kGoldenGiftDesc = 1700013;
constexpr std::uint32_t kWatchAd = 1700014;
constexpr std::uint32_t kOk = 1400026;

// Returns a copy of the text as it reads at the time of the call. Strings stored from here, such
// as the titles of days and offers, do not change by themselves when the language does.
std::string Text(std::uint32_t id) { return ui::LocaliztionManager::Text(id); }
std::string Format(std::uint32_t id, std::initializer_list<std::string> values) {
  return ui::LocaliztionManager::Format(id, values);
}

// Icons laid over a button must not catch the tap meant for it, so touches are switched off. An
// empty sprite name is used for pictures that are filled in later.
platform::Image* Picture(UiBuilder& ui, GameObject* parent, const std::string& name, const std::string& sprite,
                         Vector2 pos, Vector2 size) {
  auto* img = ui.Image(parent, name, sprite, pos, size);
  img->raycastTarget = false;
  return img;
}

// The popup frame's own close button, taken over by a popup that decides what closing does.
GameObject* TakeOverClose(ui::Popup* p) {
  // Null when the popup has no Main group or no such button. After the clearing, a tap does
  // nothing until the caller or the popup attaches a handler.
  GameObject* close = p->MainGroup ? p->MainGroup->Find("ButtonClose") : nullptr;
  if (close)
    if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
  return close;
}

// ---- The daily reward ----------------------------------------------------------------------

// One day of the series: what the list shows and the reward component that gives it.
struct Day {
  std::string icon;
  std::string title;
  // Adds the reward component, already set up, to the object it is given. It is a function because
  // that object does not exist yet when the table of days is made.
  std::function<void(GameObject*)> addReward;
};

// The order of the returned list is the order of the series. Each maker below builds a Day at once
// but leaves the component for later, so the inner lambdas copy their numbers: the maker's
// parameters are gone by the time they run.
std::vector<Day> Days(const ui::UIIcons& icons) {
  // diamonds(5) is titled "x5" and later adds a Reward_Diamonds with Count 5.
  auto diamonds = [&](int n) {
    return Day{icons.DiamondIcon, Format(kCountFmt, {std::to_string(n)}),
               [n](GameObject* o) { o->AddComponent<rewards::Reward_Diamonds>()->Count = n; }};
  };
  auto skip = [&](int hours) {
    return Day{icons.CoinIcon, Format(kHoursFmt, {std::to_string(hours)}),
               [hours](GameObject* o) { o->AddComponent<rewards::Reward_SkipXHours>()->Hours = hours; }};
  };
  auto golden = [&](int n) {
    return Day{icons.GoldenGiftIcon, Format(kCountFmt, {std::to_string(n)}),
               [n](GameObject* o) { o->AddComponent<rewards::Reward_GoldenGift>()->Count = n; }};
  };
  // The title mentions just the factor: speed(3, 300) gives a factor of 3 for 300 seconds, and the
  // duration goes into the component alone.
  auto speed = [&](int times, int seconds) {
    return Day{icons.TimeIcon, rewards::RewardTips::SpeedUpText(times), [times, seconds](GameObject* o) {
                 auto* r = o->AddComponent<rewards::Reward_SpeedUp>();
                 r->Times = times;
                 r->Seconds = seconds;
               }};
  };
  // As with the speed-up, the length is not in the title: money(2, 4) reads "Money 2x" and carries
  // 4 hours.
  auto money = [&](int times, int hours) {
    return Day{icons.CoinIcon, Format(kMoneyTimesFmt, {std::to_string(times)}), [times, hours](GameObject* o) {
                 auto* r = o->AddComponent<rewards::Reward_XMoney>();
                 r->Times = times;
                 r->Hours = hours;
               }};
  };
  // Eight entries, in step with the status line, which treats the series as finished once
  // DailyReward::Days rewards are taken. A change of length has to reach that constant and the
  // card positions as well.
  return {diamonds(5), skip(2), speed(3, 300), golden(1), money(2, 4), skip(6), diamonds(15), golden(3)};
}

// Serves as the popup's ItemTemplate, so it can be called long after the build; it therefore makes
// its own builder from the scene. The card is made at the origin, and the places for the cards are
// kept apart in ItemPositions.
GameObject* MakeDayItem(platform::Scene& scene, GameObject* parent) {
  UiBuilder ui(scene);
  auto* button = ui.Button(parent, "Day", "panel_day", {0, 0}, L::DaySize);
  GameObject* day = &button->gameObject();
  auto* item = day->AddComponent<rewards::ListItem_DailyReward>();
  item->ItemButton = button;
  // The highlight is as large as the card, so it must let touches through or it would block the
  // card's button.
  item->CurrentDayMark = &Picture(ui, day, "CurrentDayMark", "panel_day_current", {0, 0}, L::DaySize)->gameObject();
  // Light words, ringed: a day still to come is dimmed with its card.
  item->Day = ui.Text(day, "TextDay", "", L::DayLabelPos, L::DayLabelSize, 38);
  item->Day->bold = true;
  item->Icon = Picture(ui, day, "ImageIcon", "", L::DayIconPos, L::DayIconSize);
  item->Title = ui.Text(day, "TextTitle", "", L::DayTitlePos, L::DayTitleSize, 30);
  item->Title->wrap = true;
  // Must come after both texts: it is handed the card alone and can reach just what already hangs
  // under it.
  RingLightTexts(day);
  item->CompletedMark = &Picture(ui, day, "CompletedMark", "check", L::DayCheckPos, L::DayCheckSize)->gameObject();
  // Both marks start hidden, so a fresh card looks like a day that is neither current nor
  // completed.
  item->CurrentDayMark->SetActive(false);
  item->CompletedMark->SetActive(false);
  return day;
}

// Says where the series stands: a reward waiting, the next one tomorrow, or all eight taken.
class DailyStatus : public platform::Component {
 public:
  platform::Text* Line = nullptr;
  // Checks the state every frame but writes the text only when the state's id changes.
  // InstanceIfExists is used so that this line merely watches the series, and nothing is shown
  // without one.
  void LateUpdate() override {
    auto* daily = rewards::DailyReward::InstanceIfExists();
    if (!Line || !daily) return;
    // The order of the tests matters: a waiting reward wins over everything else. With none
    // waiting, the count decides: after three claims the line promises the next reward, after the
    // eighth it says that all are taken.
    std::uint32_t id = daily->IsRewardToday()                                                     ? 1700015
                       : state::PlayerPrefsManager::DailyRewarded() >= rewards::DailyReward::Days ? 1700017
                                                                                                  : 1700016;
    // The inner assignment remembers the id in the same step as the text is looked up.
    if (id != shown_) Line->text = Text(shown_ = id);
  }

 private:
  // Zero is none of the three ids, so the first check always writes the line.
  std::uint32_t shown_ = 0;
};

// The component and its list of rewards come first, and the HUD button next; the popup is filled
// last because that part may be left out.
void BuildDailyReward(UiBuilder& ui, GameObject* hud, ui::PopupManager& pm, const ui::UIIcons& icons) {
  auto& scene = ui.scene();
  auto* daily = scene.CreateObject("DailyReward")->AddComponent<rewards::DailyReward>();
  daily->PopupDailyRewardsScript = pm.PopupDailyRewards;
  int n = 0;
  for (auto& d : Days(icons)) {
    // Every day gets its own child object, named Day1 and so on, so the reward components of
    // different days never share an object. The list keeps the holder, through which the day's
    // reward can be found.
    GameObject* holder = scene.CreateObject("Day" + std::to_string(++n), &daily->gameObject());
    d.addReward(holder);
    daily->RewardsList.push_back({d.title, "", d.icon, holder});
  }

  GameObject* group = hud->Find("TopCenterGroup");
  auto* button =
      ui.Button(group ? group : hud, "ButtonDailyReward", "btn_daily", L::DailyButtonPos, HudLayout::CornerButtonSize);
  daily->DailyButton = &button->gameObject();
  // Button and badge both start hidden; DailyReward holds the pointers needed to show them.
  daily->DailyButton->SetActive(false);
  auto* tip =
      ui.Image(daily->DailyButton, "TipTodayReward", "badge", HudLayout::CornerBadgePos, HudLayout::CornerBadgeSize);
  tip->raycastTarget = false;
  daily->TipTodayReward = &tip->gameObject();
  daily->TipTodayReward->SetActive(false);
  // Looks the component up at each tap and checks it, instead of holding on to a pointer from the
  // build.
  ui::Popup::AddClickEvent(daily->DailyButton, [](GameObject*) {
    if (auto* d = rewards::DailyReward::Instance()) d->ShowDailyRewards();
  });

  auto* popup = pm.PopupDailyRewards;
  if (!popup || !popup->MainGroup) return;
  GameObject* main = popup->MainGroup;
  popup->ScrollViewContent = ui.Rect(main, "Content", L::DayContentPos, L::DayContentSize);
  popup->ItemTemplate = MakeDayItem;
  // Rows are the outer loop, so the positions run along the first row and then the next. Swapping
  // the loops would lay the days out column by column.
  for (float y : L::DayRows)
    for (float x : L::DayColumns) popup->ItemPositions.emplace_back(x, y);
  auto* status = main->AddComponent<DailyStatus>();
  status->Line = ui.Text(main, "TextStatus", "", L::DailyStatusPos, L::DailyStatusSize, 40);
  status->Line->color = HudLayout::PopupTitleColor;
  popup->ClaimButton = ui.Button(main, "ButtonClaim", "btn_green", L::ClaimPos, L::WideButtonSize);
  ui.Label(&popup->ClaimButton->gameObject(), "TextClaim", RewardTexts::Claim, {0, 0}, L::WideLabelSize, 52)->bold =
      true;
  // Fully wired but inactive, so it neither shows nor takes taps unless something activates it.
  popup->DebugAddDayButton = &ui.Button(main, "ButtonAddDay", "btn_grey", {0, -600}, {200, 80})->gameObject();
  ui::Popup::AddClickEvent(popup->DebugAddDayButton, [popup](GameObject*) { popup->AddDay(); });
  popup->DebugAddDayButton->SetActive(false);
  // The frame's handler is gone after this call, so the line below has to attach a new one or the
  // button would be dead.
  GameObject* close = TakeOverClose(popup);
  ui::Popup::AddClickEvent(close, [popup](GameObject*) { popup->ClosePage(); });
}

// ---- The balloon and its random reward -----------------------------------------------------

void BuildRandomRewards(UiBuilder& ui, GameObject* hud, ui::PopupManager& pm, const ui::UIIcons& icons) {
  auto* popup = pm.PopupRandomRewards;
  if (popup && popup->MainGroup) {
    GameObject* main = popup->MainGroup;
    popup->PerkIcon = Picture(ui, main, "ImagePerk", "", L::PerkIconPos, L::PerkIconSize);
    popup->CountText = ui.Text(main, "TextCount", "", L::PerkCountPos, L::PerkCountSize, 72);
    popup->CountText->bold = true;
    popup->CountText->color = {0.95f, 0.55f, 0.1f, 1};  // orange, ringed: it lies over the perk's picture
    popup->CountText->outlineWidth = HudLayout::HudOutline;
    popup->CountText->outlineColor = HudLayout::HudOutlineColor;
    popup->PerkTitle = ui.Text(main, "TextPerkTitle", "", L::PerkTitlePos, L::PerkTitleSize, 60);
    popup->PerkTitle->color = HudLayout::PopupTitleColor;
    popup->PerkTitle->bold = true;
    popup->PerkDesc = ui.Text(main, "TextPerkDesc", "", L::PerkDescPos, L::PerkDescSize, 40);
    popup->PerkDesc->color = HudLayout::PopupTitleColor;
    popup->PerkDesc->wrap = true;

    auto* ads = ui.Button(main, "ButtonAds", "btn_green", L::AdsButtonPos, L::WideButtonSize);
    popup->ButtonAds = &ads->gameObject();
    Picture(ui, popup->ButtonAds, "ImagePlay", "icon_play", L::ButtonIconPos, L::ButtonIconSize);
    ui.Label(popup->ButtonAds, "TextWatch", kWatchAd, L::ButtonTextPos, L::ButtonTextSize, 44)->bold = true;
    auto* pay = ui.Button(main, "ButtonDiamonds", "btn_blue", L::DiamondsButtonPos, L::WideButtonSize);
    Picture(ui, &pay->gameObject(), "ImageDiamond", icons.DiamondIcon, L::ButtonIconPos, L::ButtonIconSize);
    // The cost component sits on the button it controls and is given that button and its price
    // text. The "0" is just a starting value, since the prices are listed per offer in
    // PerkDiamondsCost.
    popup->BtnCostDiamonds = pay->gameObject().AddComponent<shop::Button_CostDiamonds>();
    popup->BtnCostDiamonds->TheButton = pay;
    popup->BtnCostDiamonds->DiamondCostText =
        ui.Text(&pay->gameObject(), "TextCost", "0", L::ButtonTextPos, L::ButtonTextSize, 52);
    popup->BtnCostDiamonds->DiamondCostText->bold = true;
    popup->BtnCostDiamonds->Category = "Perks";
    popup->BtnCostDiamonds->Action = "RandomReward";

    // The offers: 4x speed for a minute, or two golden gift boxes.
    popup->PerkSprites = {"icon_speed", icons.GoldenGiftIcon};
    // The Perk lists are parallel: entry 0 of each belongs to the speed-up and entry 1 to the
    // golden gift, so the second offer shows "x2" and costs 10 diamonds. A new offer needs an
    // entry at the same index in every list.
    popup->PerkCount = {Format(kCountFmt, {"4"}), Format(kCountFmt, {"2"})};
    popup->PerkTitles = {ui::UIIcons::SpeedUpTitle(), Text(RewardTexts::GoldenGiftTitle)};
    popup->PerkDescs = {Text(kSpeedUp4XDesc), Text(kGoldenGiftDesc)};
    popup->PerkDiamondsCost = {5, 10};
    popup->PerkAdsStasticsDesc = {"Ads.SpeedUp4X", "Ads.GoldenGift"};
    popup->PerkDiamondsStasticsDesc = {"Diamonds.SpeedUp4X", "Diamonds.GoldenGift"};
    // The actions are stored in the very popup they point to, so the captured pointer does not
    // outlive it.
    popup->PerkRewardAction = {{[popup] { popup->OnReward_SpeedUp4X(); }},
                               {[popup] { popup->OnReward_GoldenGiftBox(); }}};
  }

  // The logic lives on its own scene object and not on the picture, so it can go on running while
  // the picture is inactive.
  auto* balloon = ui.scene().CreateObject("BallnoonReward")->AddComponent<rewards::BallnoonReward>();
  balloon->Icon = ui.Image(hud, "Ballnoon", "balloon", L::BalloonStartPos, L::BalloonSize, {0, 0});
  balloon->PopupRandomRewardsScript = pm.PopupRandomRewards;
  // Hidden twice over, by alpha and by being inactive: activating the picture is not enough to
  // make it visible, its alpha has to rise too.
  balloon->Icon->color.a = 0;
  balloon->Icon->gameObject().SetActive(false);
  // It drifts in its own lane above the board, so a tap on a stand always reaches the stand.
  balloon->BallnoonScale = L::BalloonScale;
  // Works the lane out anew at each call, so it follows changes in the board's space. It captures
  // the scene rather than ui, which may be gone by then; the HUD object must last as long as the
  // balloon.
  balloon->DriftArea = [hud, &scene = ui.scene()] { return BoardSpace::Of(scene, hud).balloonLane; };
}

// ---- The tips notice ---------------------------------------------------------------------------

void BuildTips(UiBuilder& ui, ui::PopupManager& pm) {
  auto* tips = pm.PopupCommonTips;
  if (!tips || !tips->MainGroup) return;
  GameObject* main = tips->MainGroup;
  tips->ImageIcon = Picture(ui, main, "ImageIcon", "", L::TipsIconPos, L::TipsIconSize);
  // The title already exists in the frame, so it is looked up rather than made, and the notice can
  // then set its words.
  if (GameObject* title = main->Find("TextTitle")) tips->TextTitle = title->GetComponent<platform::Text>();
  tips->TextDetail = ui.Text(main, "TextDetail", "", L::TipsDetailPos, L::TipsDetailSize, 60);
  tips->TextDetail->color = HudLayout::PopupTitleColor;
  tips->TextDetail->wrap = true;
  tips->TextDetail->bold = true;
  // No handler is attached here: the bare button is passed on to the notice. The OK button below
  // has no such field and is wired on the spot.
  tips->ButtonClose = TakeOverClose(tips);
  auto* ok = ui.Button(main, "ButtonOK", "btn_green", L::TipsOkPos, L::WideButtonSize);
  ui.Label(&ok->gameObject(), "TextOK", kOk, {0, 0}, L::WideLabelSize, 52)->bold = true;
  ui::Popup::AddClickEvent(&ok->gameObject(), [tips](GameObject*) { tips->_ClosePage(); });
}

}  // namespace

// The icons come first because the two later builders read sprite names from them as they run. The
// reference is needed during the build alone, since the names are copied into the days and offers.
void BuildRewards(UiBuilder& ui, GameObject* hud, ui::PopupManager& popups) {
  auto* icons = ui.scene().CreateObject("UIIcons")->AddComponent<ui::UIIcons>();
  BuildTips(ui, popups);
  BuildDailyReward(ui, hud, popups, *icons);
  BuildRandomRewards(ui, hud, popups, *icons);
}

}  // namespace app
