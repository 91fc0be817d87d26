/*
 * Fills an already framed popup with two mirrored reel windows, each with its pet picture, level
 * and name, and the three buttons the player chooses from. What the popup needs at run time is
 * stored in its own public fields as it is made, so the popup has nothing to search for by name.
 * The frame's cross is silenced and hidden first, because the keep button later takes its place as
 * the popup's close button.
 */
#include "app/SlotBoxAssembly.h"

#include "app/HudLayout.h"
#include "platform/Animator.h"
#include "platform/Templates.h"
#include "rewards/PopupSlotBox.h"
#include "rewards/SlotReel.h"
#include "shop/Button_CostDiamonds.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/TextLocalization.h"

namespace app {

namespace L = SlotBoxLayout;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr std::uint32_t kKeepTextId = 2140001;
constexpr std::uint32_t kWatchTextId = 1700014;

// Falls back to the popup's first child when MainGroup is not set; the caller still checks the
// result for null.
GameObject* MainOf(ui::Popup* p) { return p->MainGroup ? p->MainGroup : p->gameObject().GetChild(0); }

// A label that always shows its text from the text table.
platform::Text* Label(UiBuilder& ui, GameObject* parent, const std::string& name, std::uint32_t textId, Vector2 pos,
                      Vector2 size, int fontSize) {
  auto* t = ui.Text(parent, name, "", pos, size, fontSize);
  t->gameObject().AddComponent<ui::TextLocalization>()->ID = textId;
  return t;
}

// The frame's corner cross, which this popup replaces with a choice of its own.
GameObject* TakeOverFrameClose(GameObject* main) {
  GameObject* close = main->Find("ButtonClose");
  if (!close) return nullptr;
  // Drops the click handlers the cross already had on this listener, so a click that still reaches
  // the hidden object runs none of them.
  if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
  return close;
}

}  // namespace

void BuildSlotBox(UiBuilder& ui, rewards::PopupSlotBox* popup) {
  if (!popup) return;
  GameObject* main = MainOf(popup);
  if (!main) return;
  if (GameObject* cross = TakeOverFrameClose(main)) cross->SetActive(false);

  popup->TextAsk = ui.Text(main, "TextAsk", "", L::AskPos, L::AskSize, 50);
  popup->TextAsk->color = HudLayout::PopupTitleColor;
  popup->TextAsk->bold = true;
  // The star exactly fills the gap between the windows: they are 340 wide at x -215 and 215, so
  // their inner edges lie at -45 and 45, and the star is 90 wide. Change ReelX, WindowSize and
  // StarSize together.
  ui.Image(main, "ImageStar", "star", L::StarPos, L::StarSize)->raycastTarget = false;

  // Holds addresses of the popup's pointer fields, so one loop can build either side and write the
  // new objects straight into the popup.
  struct Side {
    float x;
    const char* suffix;
    platform::Image** icon;
    platform::Animator** reel;
    platform::Text** level;
    platform::Text** name;
  };
  const Side sides[] = {{-L::ReelX, "", &popup->ImageCatIcon, &popup->AnimatorImageSlotCat, &popup->TextLevel,
                         &popup->TextCatName},
                        {L::ReelX, "2", &popup->ImageCatIcon2, &popup->AnimatorImageSlotCat2, &popup->TextLevel2,
                         &popup->TextCatName2}};
  int offset = 0;
  for (const auto& s : sides) {
    const std::string n = s.suffix;
    ui.Image(main, "ImageWindow" + n, "slot_window", {s.x, L::ReelY}, L::WindowSize)->raycastTarget = false;
    auto* reelImage = ui.Image(main, "ImageSlotCat" + n, "", {s.x, L::ReelY + 10}, L::PetSize);
    reelImage->raycastTarget = false;
    *s.reel = reelImage->gameObject().AddComponent<platform::Animator>();
    // The reel is handed the animator and the image made just above, so both must exist before
    // this point.
    auto* spin = reelImage->gameObject().AddComponent<rewards::SlotReel>();
    spin->Picture = reelImage;
    spin->Reel = *s.reel;
    spin->Offset = offset;
    // The left reel gets Offset 0 and the right one 7, so the two differ.
    offset += 7;
    *s.icon = ui.Image(main, "ImageCatIcon" + n, "", {s.x, L::ReelY + 10}, L::PetSize);
    (*s.icon)->raycastTarget = false;
    *s.level = ui.Text(main, "TextLevel" + n, "", {s.x, L::LevelY}, L::LevelSize, 46);
    (*s.level)->bold = true;
    (*s.level)->color = HudLayout::PopupTitleColor;
    *s.name = ui.Text(main, "TextCatName" + n, "", {s.x, L::NameY}, L::NameSize, 40);
    (*s.name)->color = HudLayout::PopupTitleColor;
  }

  auto* keep = ui.Button(main, "ButtonKeep", "btn_green", L::KeepPos, L::ChoiceSize);
  Label(ui, &keep->gameObject(), "TextKeep", kKeepTextId, L::ChoiceCenteredTextPos, L::ChoiceCenteredTextSize, 50)->bold =
      true;
  // From here the popup's close button is this one, not the frame's cross.
  popup->ButtonClose = &keep->gameObject();

  auto* watch = ui.Button(main, "ButtonUpgrade", "btn_blue", L::UpgradePos, L::ChoiceSize);
  ui.Image(&watch->gameObject(), "ImageVideo", "icon_play", L::ChoiceIconPos, L::ChoiceIconSize)->raycastTarget = false;
  Label(ui, &watch->gameObject(), "TextWatch", kWatchTextId, L::ChoiceTextPos, L::ChoiceTextSize, 46)->bold = true;
  popup->ButtonUpgrade = &watch->gameObject();

  // Sits under the advert button: centres at y -250 and -400 with a height of 130 leave 20 between
  // them.
  auto* pay = ui.Button(main, "ButtonUpgradeByDiamonds", "btn_blue", L::DiamondsPos, L::ChoiceSize);
  ui.Image(&pay->gameObject(), "ImageDiamond", "diamond", L::ChoiceIconPos, L::ChoiceIconSize)->raycastTarget = false;
  auto* cost = ui.Text(&pay->gameObject(), "TextDiamondCost", "", L::ChoiceTextPos, L::ChoiceTextSize, 50);
  cost->bold = true;
  auto* diamonds = pay->gameObject().AddComponent<shop::Button_CostDiamonds>();
  diamonds->TheButton = pay;
  // The price lives in the layout constants; the label is created empty and passed to this
  // component with it.
  diamonds->DiamondCost = L::SlotBoxDiamondCost;
  diamonds->DiamondCostText = cost;
  diamonds->Category = "CostDiamonds";
  diamonds->Action = "UpgradeSlotBox";
  popup->ButtonUpgradeByDiamonds = diamonds;

  popup->CatPrefab = platform::Templates::Get("Prefabs/Cat");
}

}  // namespace app
