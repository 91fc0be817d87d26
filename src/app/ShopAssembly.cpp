/*
 * Builds the inside of the shop popup: a scrolling list with the gift in its first slot, the cues
 * at the list's edges, and the template from which the popup makes its rows. BuildShop wires these
 * into the PopupShop script, while MakeRow wires each row's parts into its own ShopElement. Two
 * links are made late: the box template looks for the board each time it is called, and
 * ShopTipsAssembly reaches the hint popup from Start. The HUD's money group is looked up at once,
 * so the HUD has to be built before the shop.
 */
#include "app/ShopAssembly.h"

#include "app/HudLayout.h"

#include "board/CatObjectGroup.h"
#include "platform/Canvas.h"
#include "platform/ScrollRect.h"
#include "shop/Button_CostDiamonds.h"
#include "shop/PopupShop.h"
#include "shop/PopupShopTips.h"
#include "shop/ShopElement.h"
#include "ui/PopupManager.h"
#include "ui/kit/EventTriggerListener.h"

namespace app {

namespace L = ShopLayout;
using platform::GameObject;
using platform::Vector2;

namespace {

// Anchor at the middle of the top edge: inside the list, y is 0 at the top and grows more negative
// further down.
constexpr Vector2 kTop{0.5f, 1};
constexpr platform::Color kDiscountColor{1, 0.9f, 0.25f, 1};
constexpr platform::Color kDiscountOutline{0.45f, 0.05f, 0.08f, 1};
constexpr platform::Color kRowTextOutline{0.22f, 0.12f, 0.42f, 1};
constexpr platform::Color kBlueButtonTextOutline{0.09f, 0.24f, 0.48f, 1};

// A box as the board makes them, asked for when the shop sells: the board is laid out after
// the popups.
platform::Template BoardBox() {
  // Gives null when there is no board or the board has no box template, so whoever calls the
  // template must be ready for that.
  return [](platform::Scene& scene, GameObject* parent) -> GameObject* {
    auto* board = board::CatObjectGroup::InstanceIfExists();
    return board && board->BoxPrefab ? board->BoxPrefab(scene, parent) : nullptr;
  };
}

// One shop row; the popup names it and places it.
GameObject* MakeRow(platform::Scene& scene, GameObject* parent) {
  // Runs whenever the popup wants a row, after BuildShop has returned, so it makes its own builder
  // from the scene it is given instead of holding on to the earlier one.
  UiBuilder ui(scene);
  auto* rect = ui.Rect(parent, "Row", {0, 0}, L::RowSize, kTop);
  GameObject* row = &rect->gameObject();
  row->AddComponent<platform::Image>()->sprite = "panel_row";
  // Added before the widgets because its sprite names supply the first pictures below. The row
  // starts as an unknown pet, with question marks for level, name and cost.
  auto* e = row->AddComponent<shop::ShopElement>();
  e->ImageCat = ui.Image(row, "ImageCat", e->SpriteUnknown, L::PetPos, L::PetSize);
  e->ImageCat->raycastTarget = false;
  // White on the purple row and on the buttons: each with a ring of the colour beneath.
  auto ring = [](platform::Text* t, platform::Color c) {
    t->outlineWidth = 4;
    t->outlineColor = c;
    t->bold = true;
    return t;
  };
  e->TextLevel = ring(ui.Text(row, "TextLevel", "??", L::LevelPos, L::LevelSize, 40), kRowTextOutline);
  e->TextName = ring(ui.Text(row, "TextName", "?????", L::NamePos, L::NameSize, 52), kRowTextOutline);
  e->TextEarn = ui.Text(row, "TextEarn", "", L::EarnPos, L::EarnSize, 36);
  e->TextDiscount = ui.Text(row, "TextDiscount", "", L::DiscountPos, L::DiscountSize, 38);
  e->TextDiscount->color = kDiscountColor;
  e->TextDiscount->bold = true;
  e->TextDiscount->outlineWidth = 4;
  e->TextDiscount->outlineColor = kDiscountOutline;
  e->TextUnlock = ring(ui.Text(row, "TextUnlock", "", L::UnlockPos, L::UnlockSize, 34), kRowTextOutline);
  // Undoes the bold that ring sets; the outline stays.
  e->TextUnlock->bold = false;
  e->TextUnlock->gameObject().SetActive(false);

  e->ButtonBuy = ui.Button(row, "ButtonBuy", e->SpriteButtonBuy[1], L::BuyPos, L::BuySize);
  GameObject* buy = &e->ButtonBuy->gameObject();
  e->ImageButtonBuy = buy->GetComponent<platform::Image>();
  ui.Image(buy, "ImageCoin", "coin", L::BuyIconPos, L::BuyIconSize)->raycastTarget = false;
  e->TextCost =
      ring(ui.Text(buy, "TextCost", "???", L::BuyTextPos, L::BuyTextSize, 44), HudLayout::ButtonTextOutlineColor);

  // Takes exactly the place of ButtonBuy and starts hidden, so the two do not cover each other.
  // Code that shows one should hide the other.
  auto* diamondButton = ui.Button(row, "DiamondsButton", "btn_blue", L::BuyPos, L::BuySize);
  e->DiamondsButton = &diamondButton->gameObject();
  ui.Image(e->DiamondsButton, "ImageDiamond", "diamond", L::BuyIconPos, L::BuyIconSize)->raycastTarget = false;
  auto* costText = ring(ui.Text(e->DiamondsButton, "TextDiamondCost", "0", L::BuyTextPos, L::BuyTextSize, 48),
                        kBlueButtonTextOutline);
  e->DiamondsButton->SetActive(false);
  e->CostDiamondsButton = e->DiamondsButton->AddComponent<shop::Button_CostDiamonds>();
  // The same button and cost text are reachable from the row through this component, so they are
  // wired here once.
  e->CostDiamondsButton->TheButton = diamondButton;
  e->CostDiamondsButton->DiamondCostText = costText;

  e->BoxPrefab = BoardBox();
  return row;
}

// The hint popup is made after the shop; its button is added once the scene starts.
class ShopTipsAssembly : public platform::Component {
 public:
  void Start() override {
    auto* pm = ui::PopupManager::InstanceIfExists();
    auto* tips = pm ? pm->PopupShopTipsScript : nullptr;
    // An existing button is kept, so the popup never gets a second one from here.
    if (tips && !tips->ButtonShop) {
      GameObject* main = tips->MainGroup ? tips->MainGroup : tips->gameObject().GetChild(0);
      if (main) {
        UiBuilder ui(scene());
        tips->ButtonShop =
            &ui.Button(main, "ButtonShop", "btn_shop", L::TipsShopButtonPos, L::TipsShopButtonSize)->gameObject();
      }
    }
    // One run is enough, whether or not a button was made. This removes the component alone; the
    // shop object it sits on stays.
    scene().Destroy(this);
  }
};

}  // namespace

// Returns with nothing built when there is no shop or it has no main group; the shop's first child
// stands in for a MainGroup that is not set.
void BuildShop(UiBuilder& ui, shop::PopupShop* shop) {
  if (!shop) return;
  GameObject* main = shop->MainGroup ? shop->MainGroup : shop->gameObject().GetChild(0);
  if (!main) return;

  // The frame's close button belongs to the shop, which decides what closing does.
  if (GameObject* close = main->Find("ButtonClose")) {
    // Drops the click handlers the frame put on the button, which would otherwise still run beside
    // the shop's own.
    if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
    shop->ButtonClose = close;
  }

  auto* view = ui.Rect(main, "Scroll", L::ScrollPos, L::ScrollSize);
  auto* scroll = view->gameObject().AddComponent<platform::ScrollRect>();
  auto* content = ui.Rect(&view->gameObject(), "Content", {0, 0}, {L::ContentWidth, 0}, kTop);
  // With the pivot at the top edge, a change of height extends the list downwards and leaves the
  // top, where the gift sits, in place. The height starts at 0.
  content->pivot = kTop;
  content->SetAnchoredPosition({0, 0});
  scroll->content = &content->gameObject();
  shop->ScrollViewContent = content;
  shop->ScrollView = scroll;
  // Over the list's edges, not in it: the list's clip would cut them; touches pass to the list.
  auto cue = [&](const char* name, const char* sprite, Vector2 pos) {
    // Both cues are made hidden and then handed to the scroll view as its cues for content before
    // and after the visible part.
    auto* img = ui.Image(main, name, sprite, pos, L::CueSize);
    img->raycastTarget = false;
    img->gameObject().SetActive(false);
    return &img->gameObject();
  };
  scroll->cueBefore = cue("ScrollCueUp", "scroll_up", L::CueUpPos);
  scroll->cueAfter = cue("ScrollCueDown", "scroll_down", L::CueDownPos);
  shop->ShopElementPrefab = MakeRow;

  // The gift takes the first slot of the list, above the rows.
  auto* slot = ui.Rect(&content->gameObject(), "Gift", {0, -(shop::PopupShop::ContentMargin / 2 + shop::PopupShop::RowStep / 2)},
                       L::GiftSlotSize, kTop);
  // The slot's centre lies half the margin plus half a row step below the top of the content. A
  // margin of 40 and a step of 200, for example, would put it at -120.
  GameObject* gift = &slot->gameObject();
  auto* light = ui.Image(gift, "Light", "glow", {0, 0}, L::LightSize);
  // The glow is decoration, so touches on it go through to the button or the list.
  light->raycastTarget = false;
  shop->RectTransformLight = platform::RectTransform::Of(&light->gameObject());
  auto* giftButton = ui.Button(gift, "ButtonGift", shop->SpriteButtonGift[0], L::GiftPos, L::GiftSize);
  shop->ButtonGift = &giftButton->gameObject();
  shop->ButtonGiftScript = giftButton;
  shop->ImageButtonGift = shop->ButtonGift->GetComponent<platform::Image>();
  shop->TextTime = ui.Text(shop->ButtonGift, "TextTime", "", L::GiftTimePos, L::GiftTimeSize, 44);
  shop->TextTime->color = HudLayout::PopupTitleColor;  // dark on the light panel
  shop->TextTime->bold = true;
  auto* speedUp = ui.Button(gift, "ButtonSpeedUp", "btn_video", L::SpeedUpPos, L::SpeedUpSize);
  // The button is a child of the shop, so the captured pointer is to the popup it belongs to.
  ui::Popup::AddClickEvent(&speedUp->gameObject(), [shop](GameObject*) { shop->SpeedUpWithVideoAds(); });
  shop->GiftBoxPrefab = BoardBox();

  // Without that HUD group the shop's CanvasMoneyGroup is left as it was. A canvas already on the
  // group is reused, not doubled.
  if (GameObject* money = ui.scene().Find("HUD/TopCenterMoneyGroup"))
    shop->CanvasMoneyGroup = money->GetOrAddComponent<platform::Canvas>();

  shop->gameObject().AddComponent<ShopTipsAssembly>();
}

}  // namespace app
