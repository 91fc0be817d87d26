/*
 * Fills the offline earnings popups with their pictures, texts and buttons, then links them and
 * adds the HUD button that opens the bread maker. The popups must exist already: each builder
 * finds the main panel, creates controls on it and stores them in the popup's public fields,
 * through which the popup reaches them. A popup that is missing is skipped. The HUD step comes
 * last and goes by the PageClick instance of that moment, so the page should be built before this
 * runs.
 */
#include "app/OfflineEarningsAssembly.h"

#include "app/HudLayout.h"
#include "platform/Button.h"
#include "rewards/PopupBackEarn.h"
#include "rewards/PopupBackEarnDoubleTips.h"
#include "rewards/PopupBreadMaker.h"
#include "shop/Button_CostDiamonds.h"
#include "ui/PageClick.h"
#include "ui/PopupManager.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/TextLocalization.h"

namespace app {

namespace L = OfflineEarningsLayout;
using platform::GameObject;
using platform::Vector2;

namespace {

// Both the back-earn popup and the bread maker label their collect button with this id, so another
// id here changes the two together.
constexpr std::uint32_t kCollectTextId = 1400006;
constexpr std::uint32_t kOkTextId = 1400026;
constexpr std::uint32_t kAwayTextId = 2140002;
constexpr std::uint32_t kReceivedTextId = 2140003;
constexpr std::uint32_t kCapacityTextId = 2140004;
constexpr std::uint32_t kAddMinutesTextId = 2140005;
constexpr std::uint32_t kReadyTextId = 2140006;
constexpr std::uint32_t kBreadDescTextId = 2140009;
constexpr platform::Color kMultiplyColor{0.95f, 0.45f, 0.1f, 1};

// Falls back to the popup's first child when MainGroup is not set, so the panel has to stay the
// first child of such a popup.
GameObject* MainOf(ui::Popup* p) { return p->MainGroup ? p->MainGroup : p->gameObject().GetChild(0); }

// A label that always shows its text from the text table.
platform::Text* Label(UiBuilder& ui, GameObject* parent, const std::string& name, std::uint32_t textId, Vector2 pos,
                      Vector2 size, int fontSize) {
  auto* t = ui.Text(parent, name, "", pos, size, fontSize);
  t->gameObject().AddComponent<ui::TextLocalization>()->ID = textId;
  return t;
}

// For values that change while the game runs: unlike Label it attaches no TextLocalization, and
// the text starts empty until the popup writes it.
platform::Text* DarkText(UiBuilder& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                         int fontSize, bool bold) {
  auto* t = ui.Text(parent, name, "", pos, size, fontSize);
  t->color = HudLayout::PopupTitleColor;
  t->bold = bold;
  return t;
}

// The frame's corner cross, replaced by the popup's own buttons.
void HideFrameClose(GameObject* main) {
  // The cross is looked up by name, and a frame without one is left as it is. Its click handlers
  // are dropped as well as the object hidden, so showing it again would not bring the frame's own
  // close action back.
  if (GameObject* close = main->Find("ButtonClose")) {
    if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
    close->SetActive(false);
  }
}

// Puts the diamond price on the button's own object. The cost text must be created before this
// call, because the component keeps a pointer to it; both callers create it empty and pass the
// amount only as a number.
shop::Button_CostDiamonds* DiamondButton(platform::Button* b, int cost, platform::Text* costText, const char* action) {
  auto* d = b->gameObject().AddComponent<shop::Button_CostDiamonds>();
  d->TheButton = b;
  d->DiamondCost = cost;
  d->DiamondCostText = costText;
  d->Action = action;
  return d;
}

// Offers three ways to take the earnings: watch for x2, pay diamonds for x3, or collect. The popup
// receives the watch and collect controls as plain objects, but the x3 one as its diamond
// component.
void BuildBackEarn(UiBuilder& ui, rewards::PopupBackEarn* p) {
  GameObject* main = MainOf(p);
  HideFrameClose(main);
  auto* away = Label(ui, main, "TextAway", kAwayTextId, L::AwayTextPos, L::AwayTextSize, 48);
  away->color = HudLayout::PopupTitleColor;
  ui.Image(main, "ImageCoin", "coin", L::AwayCoinPos, L::CoinSize)->raycastTarget = false;
  p->TextGet = DarkText(ui, main, "TextGet", L::AmountPos, L::AmountSize, 96, true);
  p->TextSummary = DarkText(ui, main, "TextSummary", L::SummaryPos, L::SummarySize, 36, false);
  p->TextSummary->wrap = true;

  auto* watch = ui.Button(main, "ButtonWatch", "btn_green", L::WatchPos, L::WideSize);
  // With raycastTarget off, the picture does not catch a tap meant for the button beneath it.
  ui.Image(&watch->gameObject(), "ImageVideo", "icon_play", L::WideIconPos, L::WideIconSize)->raycastTarget = false;
  // The factor is fixed text and is not passed to the popup, so a change to what is paid needs
  // this label changed too. The same goes for x3 below.
  ui.Text(&watch->gameObject(), "TextX2", "x2", L::WideTextPos, L::WideTextSize, 64)->bold = true;
  p->ButtonWatch = &watch->gameObject();

  auto* triple = ui.Button(main, "Button3X", "btn_blue", L::TriplePos, L::WideSize);
  ui.Text(&triple->gameObject(), "TextX3", "x3", L::TripleTextPos, L::WideTextSize, 64)->bold = true;
  ui.Image(&triple->gameObject(), "ImageDiamond", "diamond", L::WideCostIconPos, L::WideCostIconSize)->raycastTarget =
      false;
  auto* cost = ui.Text(&triple->gameObject(), "TextDiamondCost", "", L::WideCostPos, L::WideCostSize, 46);
  cost->bold = true;
  p->Button3X = DiamondButton(triple, L::TripleDiamondCost, cost, "BackEarnX3");

  auto* collect = ui.Button(main, "ButtonCollect", "btn_grey", L::CollectPos, L::WideSize);
  auto* collectText = Label(ui, &collect->gameObject(), "TextCollect", kCollectTextId, {0, 4}, L::WideCenteredTextSize, 54);
  collectText->bold = true;
  collectText->color = HudLayout::PopupTitleColor;
  // Collecting is also the way to close: the popup's close control is this button, since the
  // frame's cross was hidden above.
  p->ButtonClose = &collect->gameObject();
}

// Builds the popup that shows the received amount with its multiplier. The amount, multiplier and
// VIP texts start empty, and the OK button takes the role of the hidden cross.
void BuildTips(UiBuilder& ui, rewards::PopupBackEarnDoubleTips* p) {
  GameObject* main = MainOf(p);
  HideFrameClose(main);
  Label(ui, main, "TextReceived", kReceivedTextId, L::ReceivedPos, L::ReceivedSize, 52)->color = HudLayout::PopupTitleColor;
  ui.Image(main, "ImageCoin", "coin", L::CoinPos, L::CoinSize)->raycastTarget = false;
  p->TextGet = DarkText(ui, main, "TextGet", L::TipsAmountPos, L::AmountSize, 96, true);
  p->TextMultiply = ui.Text(main, "TextMultiply", "", L::MultiplyPos, L::MultiplySize, 110);
  p->TextMultiply->bold = true;
  p->TextMultiply->color = kMultiplyColor;
  p->VIPText = DarkText(ui, main, "TextVIP", L::VipPos, L::VipSize, 48, true);
  // The VIP line starts hidden, so it appears only once something turns it on.
  p->VIPText->gameObject().SetActive(false);
  auto* ok = ui.Button(main, "ButtonOK", "btn_green", L::OkPos, L::WideSize);
  Label(ui, &ok->gameObject(), "TextOK", kOkTextId, {0, 4}, L::WideCenteredTextSize, 56)->bold = true;
  p->ButtonClose = &ok->gameObject();
}

void BuildBreadMaker(UiBuilder& ui, rewards::PopupBreadMaker* p) {
  GameObject* main = MainOf(p);
  // Unlike the other two popups, this one keeps the frame's cross as its close control, because
  // its collect button is a separate field. The frame's handlers are cleared, so they do not run
  // beside one added later. Find may return null, hence the check.
  p->ButtonClose = main->Find("ButtonClose");
  if (p->ButtonClose)
    if (auto* l = p->ButtonClose->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
  ui.Image(main, "ImageToaster", "btn_breadmaker", L::ToasterPos, L::ToasterSize)->raycastTarget = false;
  // One line across the panel, with room to grow at the largest text size.
  Label(ui, main, "TextDesc", kBreadDescTextId, L::DescPos, L::DescSize, 38)->color = HudLayout::PopupTitleColor;
  Label(ui, main, "TextReady", kReadyTextId, L::ReadyPos, L::ReadySize, 44)->color = HudLayout::PopupTitleColor;
  ui.Image(main, "ImageCoin", "coin", L::BreadCoinPos, L::CoinSize)->raycastTarget = false;
  p->CurrentEarnMoney = DarkText(ui, main, "CurrentEarnMoney", L::BreadAmountPos, L::BreadAmountSize, 88, true);
  auto* capacity = Label(ui, main, "TextCapacity", kCapacityTextId, L::CapacityLabelPos, L::CapacityLabelSize, 44);
  capacity->color = HudLayout::PopupTitleColor;
  p->BreadMakerCapacity = ui.Slider(main, "BreadMakerCapacity", L::CapacityBarPos, L::CapacityBarSize);
  p->CapacityTimer = DarkText(ui, main, "CapacityTimer", L::CapacityTimerPos, L::CapacityTimerSize, 44, true);

  auto* add = ui.Button(main, "BtnAddMinutes", "btn_blue", L::AddMinutesPos, L::HalfSize);
  Label(ui, &add->gameObject(), "TextAdd", kAddMinutesTextId, L::HalfTextPos, L::HalfTextSize, 40)->bold = true;
  ui.Image(&add->gameObject(), "ImageDiamond", "diamond", L::HalfCostIconPos, L::WideCostIconSize)->raycastTarget = false;
  // DiamondCost is the label here, not the amount; the amount goes to the diamond component below,
  // which shares this same text.
  p->DiamondCost = ui.Text(&add->gameObject(), "DiamondCost", "", L::HalfCostPos, L::HalfCostSize, 44);
  p->DiamondCost->bold = true;
  p->BtnAddMinutes = DiamondButton(add, L::CapacityStepDiamondCost, p->DiamondCost, "BreadMakerCapacity");

  auto* collect = ui.Button(main, "CollectButton", "btn_green", L::BreadCollectPos, L::HalfSize);
  Label(ui, &collect->gameObject(), "TextCollect", kCollectTextId, {0, 4}, {320, 90}, 54)->bold = true;
  p->CollectButton = collect;
}

}  // namespace

void BuildOfflineEarnings(UiBuilder& ui, ui::PopupManager& popups, GameObject* hud) {
  if (popups.PopupBackEarnScript) BuildBackEarn(ui, popups.PopupBackEarnScript);
  if (popups.PopupBackEarnDoubleTipsScript) BuildTips(ui, popups.PopupBackEarnDoubleTipsScript);
  if (popups.PopupBreadMaker) BuildBreadMaker(ui, popups.PopupBreadMaker);
  // Links are set after the building and may be null when the other popup is missing, so code that
  // follows them has to allow for that.
  if (popups.PopupBackEarnScript)
    popups.PopupBackEarnScript->PopupBackEarnDoubleTipsScript = popups.PopupBackEarnDoubleTipsScript;
  if (popups.PopupBreadMaker) popups.PopupBreadMaker->PopupBackEarnScript = popups.PopupBackEarnScript;

  // The bread maker's button joins the buttons that come with the shop, and carries its marker.
  auto* page = ui::PageClick::InstanceIfExists();
  // Without a page, or with a page that has no RightButtons group, the button goes straight on the
  // HUD; with neither there is no button, and the marker stays where it was.
  GameObject* group = page && page->RightButtons ? page->RightButtons : hud;
  if (!group) return;
  auto* button = ui.Button(group, "ButtonBreadMaker", "btn_breadmaker", L::HudButtonPos, HudLayout::CornerButtonSize);
  ui::Popup::AddClickEvent(&button->gameObject(), [](GameObject*) {
    // The manager is looked up at each tap and not captured, so the handler holds no pointer to
    // the one passed in here.
    if (auto* pm = ui::PopupManager::Instance()) pm->ShowPopupBreadMaker();
  });
  if (page && page->BreadMakerTips) {
    // Once it is a child of the button, the marker moves and hides with it. Its anchors are then
    // set to the button's centre, so the offset counts from there: with a centred pivot, 36 plus
    // half of 40 reaches 56, a little past the button's edge at 52.5.
    page->BreadMakerTips->SetParent(&button->gameObject(), false);
    if (auto* r = platform::RectTransform::Of(page->BreadMakerTips)) {
      r->anchorMin = r->anchorMax = {0.5f, 0.5f};
      r->SetAnchoredPosition(HudLayout::CornerBadgePos);
      r->sizeDelta = HudLayout::CornerBadgeSize;
    }
  }
}

}  // namespace app
