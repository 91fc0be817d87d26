/*
 * Fills the frames of the progress screens and small popups with their pictures, texts and
 * buttons, and stores pointers to these parts in the popup's own fields. Each builder returns at
 * once for a null popup, then hangs its controls under the popup's Main group, so the frame with
 * its panel, title and close button has to exist first. Most buttons leave here without a click
 * handler: the popup receives the object and the wiring is not done here. Where a popup decides
 * itself what closing does, the frame's close button is stripped of its handlers before it is
 * handed over.
 */
#include "app/ProgressAssembly.h"

#include <string>
#include <utility>

#include "achievements/AchievementElement.h"
#include "achievements/PopupAchievement.h"
#include "ui/PopupOption.h"
#include "ui/PopupPhotoBook.h"
#include "ui/PopupRateUs.h"
#include "ui/PopupRewardPetTips.h"
#include "ui/PopupSharePhoto.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/PopupLoading.h"
#include "ui/kit/PopupQuitGame.h"
#include "ui/kit/ScreenTexts.h"
#include "ui/kit/SmallComponents.h"

namespace app {

namespace L = ProgressLayout;
namespace T = ui::ScreenTexts;
using platform::GameObject;
using platform::Vector2;

namespace {

// The fallback relies on Main being the first child of the popup's root, which is how MakePopup
// lays out a frame.
GameObject* MainOf(ui::Popup* p) { return p->MainGroup ? p->MainGroup : p->gameObject().GetChild(0); }

// The frame's close button, handed to a popup that decides what closing does.
GameObject* TakeOverClose(ui::Popup* p) {
  // Found by the name MakePopup gives it. Clearing the listener drops the ClosePage call attached
  // there; without that, a tap would run both the frame's handler and the popup's own. The result
  // can be null.
  GameObject* close = MainOf(p)->Find("ButtonClose");
  if (close)
    if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
  return close;
}

// A label that shows a text of the text table, in the language of the moment.
platform::Text* Label(UiBuilder& ui, GameObject* parent, const std::string& name, std::uint32_t textId, Vector2 pos,
                      Vector2 size, int fontSize, platform::Color color = L::Ink, bool bold = false) {
  auto* t = ui.Label(parent, name, textId, pos, size, fontSize);
  t->color = color;
  t->bold = bold;
  return t;
}

// Starts empty and carries no text id, so nothing shows until the popup writes into it. Use Label
// for fixed words from the text table.
platform::Text* Plain(UiBuilder& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                      int fontSize, platform::Color color = L::Ink, bool bold = false) {
  auto* t = ui.Text(parent, name, "", pos, size, fontSize);
  t->color = color;
  t->bold = bold;
  return t;
}

// A picture that is only looked at: touches go through to what lies under it.
platform::Image* Picture(UiBuilder& ui, GameObject* parent, const std::string& name, const std::string& sprite,
                         Vector2 pos, Vector2 size) {
  auto* img = ui.Image(parent, name, sprite, pos, size);
  img->raycastTarget = false;
  return img;
}

// Returns the object rather than the Button component, because the popups' fields and
// AddClickEvent both take a GameObject.
GameObject* WideButton(UiBuilder& ui, GameObject* parent, const std::string& name, const std::string& sprite,
                       Vector2 pos, std::uint32_t textId) {
  auto* b = ui.Button(parent, name, sprite, pos, L::WideButtonSize);
  // The label is 40 narrower than the button: 380 - 40 = 340, which leaves 20 free at either side.
  Label(ui, &b->gameObject(), "Text", textId, {0, 6}, {L::WideButtonSize.x - 40, 70}, 48, {1, 1, 1, 1}, true);
  return &b->gameObject();
}

}  // namespace

// The HUD has to be built before this runs, because the wallet's coin is looked up by path once,
// here, and kept as the target of the flying gold.
void BuildAchievements(UiBuilder& ui, achievements::PopupAchievement* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  popup->ButtonClose = TakeOverClose(popup);
  // Rows run downwards from 385 in steps of 163: row 0 at 385, row 1 at 222, row 5 at -430. A row
  // is 152 high, so 11 stays free between neighbours.
  for (int i = 0; i < achievements::PopupAchievement::Count; ++i) {
    auto* rect =
        ui.Rect(main, "Row_" + std::to_string(i), {0, L::RowTop - L::RowStep * static_cast<float>(i)}, L::RowSize);
    GameObject* row = &rect->gameObject();
    auto* back = row->AddComponent<platform::Image>();
    back->sprite = "panel_row";
    back->raycastTarget = false;
    // The element is added before its parts are made, because its own sprite tables name the
    // pictures that the trophy and the claim button start with.
    auto* e = row->AddComponent<achievements::AchievementElement>();
    e->ImageTrophy = Picture(ui, row, "ImageTrophy", e->TrophySprite[0], L::TrophyPos, L::TrophySize);
    e->TextName = Plain(ui, row, "TextName", L::RowNamePos, L::RowNameSize, 38, L::OnRow, true);
    e->TextName->alignment = platform::TextAlign::Left;
    e->TextInfo = Plain(ui, row, "TextInfo", L::RowInfoPos, L::RowInfoSize, 28, L::OnRow);
    e->TextInfo->alignment = platform::TextAlign::Left;
    e->SliderProgress = ui.Slider(row, "SliderProgress", L::RowBarPos, L::RowBarSize);
    // Shares the bar's position and size, so the figures lie over the slider. A change to the
    // bar's layout moves both.
    e->TextProgress = Plain(ui, row, "TextProgress", L::RowBarPos, L::RowBarSize, 26, L::OnRow, true);
    auto* button = ui.Button(row, "ButtonReward", e->SpriteButtonReward[1], L::ClaimPos, L::ClaimSize);
    // The object, its Button and its Image are three handles on the same claim button; replace one
    // and the other two must follow.
    e->ButtonReward = &button->gameObject();
    e->ButtonRewardScript = button;
    e->ImageButtonReward = e->ButtonReward->GetComponent<platform::Image>();
    Label(ui, e->ButtonReward, "TextClaim", T::Claim, L::ClaimLabelPos, L::ClaimLabelSize, 34, {1, 1, 1, 1}, true);
    Picture(ui, e->ButtonReward, "ImageCoin", "coin", L::ClaimCoinPos, L::ClaimCoinSize);
    e->TextGet = Plain(ui, e->ButtonReward, "TextGet", L::ClaimGetPos, L::ClaimGetSize, 28, {1, 1, 1, 1}, true);
    // Hidden at first; the element holds the pointer with which the cue can be shown. As a Picture
    // it takes no touches, so a tap on this corner still reaches the button.
    e->ClaimCue = &Picture(ui, e->ButtonReward, "ClaimCue", "badge", L::ClaimCuePos, L::ClaimCueSize)->gameObject();
    e->ClaimCue->SetActive(false);
    // Slot i of the array is Row_i, so the array runs in the order of the rows from top to bottom.
    popup->AchievementElementArray[static_cast<std::size_t>(i)] = e;
  }
  // A claim's gold flies to the wallet's coin at the top of the screen.
  popup->GoldTarget = ui.scene().Find("HUD/TopCenterMoneyGroup/ImageCoin");
  // Called later, when gold is to fly, so it makes a builder of its own from the scene it is
  // given. Capturing the outer ui by reference could leave it pointing at a builder that is gone.
  popup->FlyingGold = [](platform::Scene& scene, GameObject* parent) -> GameObject* {
    UiBuilder ui(scene);
    return &Picture(ui, parent, "FlyingGold", "coin", {0, 0}, L::FlyingGoldSize)->gameObject();
  };
}

void BuildOptions(UiBuilder& ui, ui::PopupOption* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  popup->ButtonX = TakeOverClose(popup);
  // MakePopup placed these three for the common panel. This one is 1700 high, so the panel is
  // resized and the title and close button move to suit it; a part whose RectTransform is not
  // found is left alone.
  if (auto* panel = platform::RectTransform::Of(main->Find("Panel"))) panel->sizeDelta = L::OptionPanelSize;
  if (auto* title = platform::RectTransform::Of(main->Find("TextTitle"))) title->SetAnchoredPosition(L::OptionTitlePos);
  if (auto* close = platform::RectTransform::Of(popup->ButtonX)) close->SetAnchoredPosition(L::OptionClosePos);
  // The label is a child of Main, not of the button, so its place is worked out from the button's.
  // On the top row the button is centred at 550 and reaches down to 465; the label is centred at
  // 434, 52 high, and starts at 460, just below it.
  auto slot = [&](const char* name, const char* sprite, Vector2 pos, Vector2 labelSize, std::uint32_t textId) {
    auto* b = ui.Button(main, name, sprite, pos, L::OptionButtonSize);
    Label(ui, main, std::string(name) + "Label", textId, {pos.x, pos.y - L::OptionLabelBelow}, labelSize,
          L::OptionLabelFontSize, L::Ink, true);
    return &b->gameObject();
  };
  // Columns are -1, 0 and 1, giving x = -280, 0 and 280. The middle row has two buttons, so its
  // side is -1 or 1, giving -200 and 200.
  auto top = [&](int column) { return Vector2{L::OptionTopColumn * static_cast<float>(column), L::OptionTopY}; };
  auto middle = [&](int side) { return Vector2{L::OptionMiddleColumn * static_cast<float>(side), L::OptionMiddleY}; };
  popup->ButtonBGM = slot("ButtonBGM", popup->SpriteBGM[0].c_str(), top(-1), L::OptionTopLabelSize, T::Music);
  popup->ImageBGM = popup->ButtonBGM->GetComponent<platform::Image>();
  popup->ButtonSound = slot("ButtonSound", popup->SpriteSound[0].c_str(), top(0), L::OptionTopLabelSize, T::Sound);
  popup->ImageSound = popup->ButtonSound->GetComponent<platform::Image>();
  popup->ButtonVibrate = slot("ButtonVibrate", "btn_vibrate", top(1), L::OptionTopLabelSize, T::Vibration);
  // Vibration has a single button picture, so its state is shown by this mark laid over the whole
  // button. It ignores touches; otherwise it would catch every tap meant for the button under it.
  auto* mark = Picture(ui, popup->ButtonVibrate, "VibrateMark", "mark_off", {0, 0}, L::OptionButtonSize);
  popup->VibrateMark = &mark->gameObject();
  popup->ButtonFps = slot("ButtonFps", "btn_fps", middle(-1), L::OptionMiddleLabelSize, T::FrameRate);
  popup->FpsText = Plain(ui, popup->ButtonFps, "FpsText", {0, -52}, {160, 42}, 30, {1, 1, 1, 1}, true);
  popup->ButtonRestorePurchase =
      slot("ButtonRestorePurchase", "btn_restore", middle(1), L::OptionMiddleLabelSize, T::RestorePurchases);
  Label(ui, main, "TextAccessibility", T::Accessibility, L::AccessibilityTitlePos, L::AccessibilityTitleSize, 44,
        L::Ink, true);
  // Makes one row, a name on the left and a button on the right, and writes the button's value
  // text through the pointer into the popup's field. The name spans x from -390 to 60 and the
  // button from 90 to 380, so they stay 30 apart.
  auto switchRow = [&](float y, const char* name, std::uint32_t textId, platform::Text** value) {
    auto* label = Label(ui, main, std::string(name) + "Label", textId, {L::AccessibilityNamePos.x, y},
                        L::AccessibilityNameSize, 40, L::Ink, true);
    label->alignment = platform::TextAlign::Left;
    auto* b =
        ui.Button(main, name, popup->SpriteSwitch[0], {L::AccessibilitySwitchPos.x, y}, L::AccessibilitySwitchSize);
    *value = Plain(ui, &b->gameObject(), "Value", {0, 4}, L::AccessibilitySwitchLabelSize, 42, {1, 1, 1, 1}, true);
    // The name label is returned too, because the internet-time row adjusts it afterwards.
    return std::pair{&b->gameObject(), label};
  };
  // Row i sits at -15 - 90 * i, so row 3 is at -285. The buttons are 88 high, which leaves 2
  // between them; a larger button needs a larger step.
  auto row = [&](int i, const char* name, std::uint32_t textId, platform::Text** value) {
    return switchRow(L::AccessibilityFirstY - L::AccessibilityStep * static_cast<float>(i), name, textId, value).first;
  };
  popup->ButtonTextSize = row(0, "ButtonTextSize", T::TextSize, &popup->TextSizeValue);
  // switchRow starts every button on SpriteSwitch[0]. The text size and the notation replace it
  // with the blue picture.
  platform::Image* sizeBack = popup->ButtonTextSize->GetComponent<platform::Image>();
  sizeBack->sprite = "btn_blue";
  popup->ButtonReducedMotion = row(1, "ButtonReducedMotion", T::ReducedMotion, &popup->ReducedMotionValue);
  popup->ButtonHighContrast = row(2, "ButtonHighContrast", T::HighContrast, &popup->HighContrastValue);
  popup->ButtonNotation = row(3, "ButtonNotation", T::Numbers, &popup->NotationValue);
  popup->ButtonNotation->GetComponent<platform::Image>()->sprite = "btn_blue";
  // Set apart from the accessibility rows; its longer name may take two lines.
  auto [internet, internetLabel] =
      switchRow(L::InternetTimeY, "ButtonInternetTime", T::InternetTime, &popup->InternetTimeValue);
  popup->ButtonInternetTime = internet;
  // Two lines at size 36 need at least 72, more than the 70 the other names have, hence the taller
  // area of 96.
  platform::RectTransform::Of(&internetLabel->gameObject())->sizeDelta = L::InternetTimeNameSize;
  internetLabel->fontSize = 36;
  internetLabel->wrap = true;
  // The cloud save has its own button in the services' row below.
  popup->DebugText = Plain(ui, main, "DebugText", L::DebugTextPos, L::DebugTextSize, 24);
}

void BuildPhotoBook(UiBuilder& ui, ui::PopupPhotoBook* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  popup->CloseButton = TakeOverClose(popup);
  // Slots count from 1, five to a row. (k - 1) % 5 - 2 gives columns -2 to 2: slot 1 lies at x =
  // -352, slot 5 at 352, and slot 6 starts the lower row at -352 again.
  for (int k = 1; k <= 10; ++k) {
    const int column = (k - 1) % 5 - 2;
    const float row = k <= 5 ? L::PhotoTopRow : L::PhotoBottomRow;
    auto* slot =
        ui.Rect(main, "Photo_" + std::to_string(k), {L::PhotoColumn * static_cast<float>(column), row}, L::PhotoSize);
    GameObject* o = &slot->gameObject();
    auto* e = o->AddComponent<ui::PhotoElement>();
    // The frame is a plain Image, so it stays open to touches, while the pet's picture above it
    // lets them through. A tap on the pet therefore lands on ElementBack.
    e->ElementBack = &ui.Image(o, "ElementBack", "photo_frame", {0, 0}, L::PhotoSize)->gameObject();
    e->ImageCatIcon = Picture(ui, o, "ImageCatIcon", "1", L::PhotoPetPos, L::PhotoPetSize);
    e->TextNum = Plain(ui, o, "TextNum", L::PhotoNumPos, L::PhotoNumSize, 34, L::Ink, true);
    // Slot k ends up at index k - 1. The list is appended to and not cleared first, so build a
    // popup once.
    popup->PhotoElementList.push_back(e);
  }
  popup->ButtonBack = &ui.Button(main, "ButtonBack", "btn_prev", L::PageBackPos, L::PageArrowSize)->gameObject();
  popup->ButtonNext = &ui.Button(main, "ButtonNext", "btn_next", L::PageNextPos, L::PageArrowSize)->gameObject();
  popup->TextPage = Plain(ui, main, "TextPage", L::PageTextPos, L::PageTextSize, 40, L::Ink, true);
}

void BuildSharePhoto(UiBuilder& ui, ui::PopupSharePhoto* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  popup->ButtonClose = TakeOverClose(popup);
  popup->ButtonCloseRectTransform = platform::RectTransform::Of(popup->ButtonClose);
  Picture(ui, main, "PhotoBack", "photo_frame", {0, 30}, {700, 860});
  popup->ImageCatIcon = Picture(ui, main, "ImageCatIcon", "1", L::SharePetPos, L::SharePetSize);
  popup->TextName = Plain(ui, main, "TextName", L::ShareNamePos, L::ShareNameSize, 60, L::Ink, true);
  popup->ButtonShare = WideButton(ui, main, "ButtonShare", "btn_blue", L::ShareButtonPos, T::Share);
}

void BuildLoading(UiBuilder& ui, ui::PopupLoading* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  // Waiting is not the player's to cut short: the popup closes when the answer comes.
  if (GameObject* close = TakeOverClose(popup)) close->SetActive(false);
  // The popup gets no pointer to the spinner, which has a component of its own to turn it; just
  // the text is handed over.
  auto* spinner = Picture(ui, main, "Spinner", "spinner", L::SpinnerPos, L::SpinnerSize);
  spinner->gameObject().AddComponent<ui::UIRotator>();
  popup->Info = Plain(ui, main, "Info", L::LoadingTextPos, L::LoadingTextSize, 40);
}

// The frame's close button is not taken over here, so it keeps the ClosePage handler from
// MakePopup.
void BuildRateUs(UiBuilder& ui, ui::PopupRateUs* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  Label(ui, main, "TextAsk", T::RateUsAsk, L::AskTextPos, L::AskTextSize, 48);
  // The stars are decoration and take no touches. Their x runs from -280 to 280 in steps of 140,
  // with 20 free between two stars of 120.
  for (int i = 0; i < 5; ++i)
    Picture(ui, main, "Star_" + std::to_string(i), "star", {(static_cast<float>(i) - 2) * 140, L::StarsY}, L::StarSize);
  popup->ButtonSure = WideButton(ui, main, "ButtonSure", "btn_green", L::SurePos, T::Rate);
  popup->ButtonLater = WideButton(ui, main, "ButtonLater", "btn_grey", L::LaterPos, T::Later);
}

void BuildQuitGame(UiBuilder& ui, ui::PopupQuitGame* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  Label(ui, main, "TextAsk", T::QuitAsk, L::AskTextPos, L::AskTextSize, 52);
  // The buttons are 380 wide and centred at -195 and 195, so 10 remains between them; widening
  // WideButtonSize by more than that makes them overlap.
  popup->ButtonYes = WideButton(ui, main, "ButtonYes", "btn_green", L::YesPos, T::Yes);
  popup->ButtonNo = WideButton(ui, main, "ButtonNo", "btn_grey", L::NoPos, T::No);
}

void BuildRewardPetTips(UiBuilder& ui, ui::PopupRewardPetTips* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  popup->ButtonClose = TakeOverClose(popup);
  Label(ui, main, "TextReward", T::RewardPet, L::RewardTextPos, L::RewardTextSize, 44);
  popup->PetIcon = Picture(ui, main, "PetIcon", "1", L::RewardPetPos, L::RewardPetSize);
  popup->PetLevel = Plain(ui, main, "PetLevel", L::RewardLevelPos, L::RewardLevelSize, 64, L::Ink, true);
  GameObject* ok = WideButton(ui, main, "ButtonOk", "btn_green", L::RewardOkPos, T::Ok);
  // The popup has no field for this button, so its handler is attached here. The raw pointer holds
  // as long as the popup does, and the button lies under that popup's own root.
  ui::Popup::AddClickEvent(ok, [popup](GameObject*) { popup->_ClosePage(); });
}

}  // namespace app
