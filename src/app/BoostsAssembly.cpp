/*
 * Fills the boost, box upgrade and diamond shop popups with rows, texts and buttons, and adds the
 * HUD's boost badges and the store's confirmation sheet. Each popup builder returns at once
 * without a popup or its MainGroup; otherwise it takes over the close button, lays out its rows
 * with the small helpers below and stores pointers to the changing parts in the popup's fields.
 * The popups and handlers do the later updating through those pointers. The store sheet differs:
 * its own component polls the purchase store and shows or hides the sheet.
 */
#include "app/BoostsAssembly.h"

#include <string>

#include "app/HudLayout.h"
#include "boosts/BoostHandler.h"
#include "boosts/BoostText.h"
#include "boosts/PopupBoosts.h"
#include "boosts/PopupUpgradeBoosts.h"
#include "boosts/PopupUpgradeBox.h"
#include "monetization/IAPConsumableButton.h"
#include "monetization/Popup_DiamondShop.h"
#include "monetization/PurchaserManager.h"
#include "monetization/StoreText.h"
#include "platform/Canvas.h"
#include "platform/PurchaseStore.h"
#include "platform/Services.h"
#include "shop/Button_CostDiamonds.h"
#include "ui/PageClick.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/TextLocalization.h"

namespace app {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Every text here sits on a purple row: light words, ringed dark (RingLightTexts).
constexpr Color kDark = Color::White();
constexpr Color kSoft{0.92f, 0.89f, 1, 1};
// What the next step gives.
constexpr Color kNext = boosts::BoostHandler::AffordableColor;

// The popup's own close button replaces the frame's default one.
GameObject* TakeOverClose(ui::Popup* p) {
  GameObject* close = p->MainGroup ? p->MainGroup->Find("ButtonClose") : nullptr;
  if (!close) return nullptr;
  // Clearing the listeners drops what was subscribed to a click so far, so a click runs only what
  // is subscribed after this point.
  if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
  return close;
}

// A fixed label from the text table, refilled when the language changes.
platform::Text* Label(UiBuilder& ui, GameObject* parent, const std::string& name, std::uint32_t id, Vector2 pos,
                      Vector2 size, int fontSize, Color color = kDark) {
  auto* t = ui.Text(parent, name, ui::LocaliztionManager::Text(id), pos, size, fontSize);
  t->color = color;
  // The text above shows the current language at once; the id kept here is what later refills go
  // by, so both have to come from the same id.
  t->gameObject().AddComponent<ui::TextLocalization>()->ID = id;
  return t;
}

// A text that starts empty, for words or numbers the caller or a popup component writes later. It
// carries no text id, so nothing refills it on a language change unless its writer does.
platform::Text* Plain(UiBuilder& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                      int fontSize, Color color = kDark) {
  auto* t = ui.Text(parent, name, "", pos, size, fontSize);
  t->color = color;
  return t;
}

GameObject* Row(UiBuilder& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  auto* img = ui.Image(parent, name, "panel_row", pos, size);
  // The background takes no touches itself; those are left to the buttons placed on the row.
  img->raycastTarget = false;
  return &img->gameObject();
}

// A diamond-priced button: the diamond, the price, and the button taking the diamonds.
shop::Button_CostDiamonds* DiamondButton(UiBuilder& ui, GameObject* parent, const std::string& name, Vector2 pos,
                                         Vector2 size, int cost, const std::string& action) {
  auto* b = ui.Button(parent, name, "btn_blue", pos, size);
  ui.Image(&b->gameObject(), "ImageDiamond", "diamond", {-size.x / 2 + 30, 0}, {44, 44})->raycastTarget = false;
  auto* text = ui.Text(&b->gameObject(), "TextCost", std::to_string(cost), {22, 0}, {size.x - 56, size.y - 20}, 40);
  text->bold = true;
  auto* pay = b->gameObject().AddComponent<shop::Button_CostDiamonds>();
  pay->TheButton = b;
  // The component gets the price both as a number and as the text showing it. The text above is
  // written from the same cost, so button and charge start out equal.
  pay->DiamondCost = cost;
  pay->DiamondCostText = text;
  pay->Category = "Perks";
  pay->Action = action;
  pay->Label = "Value";
  return pay;
}

}  // namespace

// ---- Permanent upgrades ----

void BuildPetUpgrades(UiBuilder& ui, boosts::PopupBoosts* popup, ui::PageClick* hud) {
  // When this returns early, the HUD's handler list is left as it was, not emptied.
  if (!popup || !popup->MainGroup) return;
  GameObject* main = popup->MainGroup;
  popup->ButtonClose = TakeOverClose(popup);
  if (auto* title = main->Find("TextTitle")) {
    title->GetComponent<platform::Text>()->text = ui::LocaliztionManager::Text(boosts::TextPetUpgrades);
    title->AddComponent<ui::TextLocalization>()->ID = boosts::TextPetUpgrades;
  }
  // The handlers sit on the popup's root, which is always active: they price their rows from
  // the start, for the HUD's hint, while the rows themselves are hidden with the popup.
  GameObject* handlers = ui.scene().CreateObject("Handlers", &popup->gameObject());
  struct Spec {
    const char* name;
    const char* icon;
    std::uint32_t title;
  };
  // The order matters: entry i here belongs to handler i in made, and the loop joins the two by
  // index. A new upgrade needs an entry in both arrays and a higher loop bound.
  const Spec specs[] = {{"RowBuyPetDiscount", "coin", 1400024},
                        {"RowGlobalMoneyEarn", "icon_money", 1400023},
                        {"RowOfflineAdd", "star", 1400025}};
  boosts::BoostHandler* made[3] = {
      handlers->AddComponent<boosts::BoostHandler_BuyPetDiscount>(),
      handlers->AddComponent<boosts::BoostHandler_GlobalMoneyEarn>(),
      handlers->AddComponent<boosts::BoostHandler_OfflineAdd>(),
  };
  for (int i = 0; i < 3; ++i) {
    // The rows stand at y 300, -20 and -340. A step of 320 with a height of 300 leaves a gap of 20
    // between them.
    GameObject* row = Row(ui, main, specs[i].name, {0, 300.0f - 320.0f * i}, {880, 300});
    auto* item = row->AddComponent<boosts::ListItem_Boost>();
    item->Icon = ui.Image(row, "Icon", specs[i].icon, {-330, 35}, {150, 150});
    item->Icon->raycastTarget = false;
    item->Title = Plain(ui, row, "TextTitle", {60, 108}, {560, 56}, 46);
    item->Title->bold = true;
    Label(ui, row, "TextLv", 1500009, {-370, -85}, {80, 44}, 32, kSoft);
    item->Level = Plain(ui, row, "TextLevel", {-300, -85}, {80, 50}, 40);
    item->Level->bold = true;
    item->LevelBuffFrom = Plain(ui, row, "TextFrom", {-135, 20}, {200, 64}, 50);
    item->LevelBuffFrom->bold = true;
    // The field holds the arrow's object, not its text, so the arrow can be switched off as a
    // whole; the next line goes back to the text to write the sign.
    item->NextArrow = &Plain(ui, row, "NextArrow", {0, 20}, {60, 64}, 50)->gameObject();
    item->NextArrow->GetComponent<platform::Text>()->text = "\u2192";
    item->LevelBuffTo = Plain(ui, row, "TextTo", {135, 20}, {200, 64}, 50, kNext);
    item->LevelBuffTo->bold = true;
    item->CostTitle = Label(ui, row, "TextPrice", boosts::TextPrice, {-150, -85}, {150, 44}, 32, kSoft);
    item->CostIcon = ui.Image(row, "CostIcon", "1", {-40, -80}, {90, 90});
    item->CostIcon->raycastTarget = false;
    item->CostCount = Plain(ui, row, "TextCost", {60, -85}, {120, 56}, 44);
    item->CostCount->bold = true;
    item->BtnUpgrade = ui.Button(row, "ButtonUpgrade", "btn_green", {295, -65}, {250, 96});
    auto* label =
        Label(ui, &item->BtnUpgrade->gameObject(), "TextUpgrade", 1400011, {0, 0}, {234, 70}, 38, Color::White());
    label->bold = true;
    // From here on the handler knows its row. The row's parts are set before this, so a handler
    // does not get a half-filled item.
    made[i]->Item = item;
    made[i]->Icon = specs[i].icon;
    made[i]->TitleTextId = specs[i].title;
    popup->Handlers.push_back(made[i]);
  }
  // The HUD gets the same three handlers as the popup, not copies, so both see the same state.
  // They are components of the Handlers object, and the two lists merely point to them.
  if (hud) hud->BoostHandlerList.assign(std::begin(made), std::end(made));
}

// ---- Timed boosts ----

void BuildTimedBoosts(UiBuilder& ui, boosts::PopupUpgradeBoosts* popup) {
  if (!popup || !popup->MainGroup) return;
  GameObject* main = popup->MainGroup;
  popup->ButtonClose = TakeOverClose(popup);
  if (auto* title = main->Find("TextTitle")) title->AddComponent<ui::TextLocalization>()->ID = 1400004;
  struct Spec {
    const char* name;
    const char* icon;
    std::uint32_t title;
    std::uint32_t desc;  // 0: the popup writes it
    int diamonds;
    const char* action;
  };
  // Entry i ends up in made[i], and the assignments after the loop pick the popup's fields by that
  // index. Changing the order here means changing those indices too, or a button would start the
  // wrong boost.
  const Spec specs[] = {
      {"RowDoubleMoney", "icon_money", 1400007, boosts::TextDoubleMoneyDesc, 30, "Add2XMoney"},
      {"RowSpeedUp", "icon_speed", 1400008, boosts::TextSpeedUpDesc, 30, "AddSpeedUp"},
      {"RowOpenAllBoxes", "icon_openall", 1400009, 0, 10, "OpenAllBoxes"},
      {"RowTapAutoMerge", "icon_merge", 1400010, 0, 10, "TapAutoMerge"},
  };
  struct Made {
    platform::Text* timer;
    platform::Slider* progress;
    platform::Button* ads;
    shop::Button_CostDiamonds* diamonds;
    platform::Text* desc;
  } made[4];
  // The four rows stand at y 357.5, 132.5, -92.5 and -317.5: a step of 225 for rows 215 tall, so
  // 10 stays free between them.
  for (int i = 0; i < 4; ++i) {
    // Rows tall enough for a description of two lines at the largest text size.
    GameObject* row = Row(ui, main, specs[i].name, {0, 357.5f - 225.0f * i}, {880, 215});
    ui.Image(row, "Icon", specs[i].icon, {-360, 0}, {130, 130})->raycastTarget = false;
    Label(ui, row, "TextTitle", specs[i].title, {-55, 74}, {470, 50}, 40)->bold = true;
    // A zero id gives an empty text without a refill. That is the case for rows 2 and 3, whose
    // descriptions are handed to the popup after the loop; rows 0 and 1 have fixed ones and the
    // popup gets no pointer to them.
    auto* desc = specs[i].desc ? Label(ui, row, "TextDesc", specs[i].desc, {-50, 0}, {480, 66}, 24, kSoft)
                               : Plain(ui, row, "TextDesc", {-50, 0}, {480, 66}, 24, kSoft);
    desc->wrap = true;
    desc->color = Color::White();  // the smallest words of the row, in the strongest light
    auto* slider = ui.Slider(row, "Progress", {-55, -66}, {440, 30});
    // The time has the same place and size as the slider, so it reads on top of the bar. It is
    // made after the slider for that reason.
    auto* timer = Plain(ui, row, "TextTimer", {-55, -66}, {440, 30}, 26, Color::White());
    timer->bold = true;
    auto* ads = ui.Button(row, "ButtonAds", "btn_video", {248, 0}, {104, 104});
    // The action is put together from the row's name for it: the first row gives
    // Click.Add2XMoney.UseDiamonds.
    auto* pay = DiamondButton(ui, row, "ButtonDiamonds", {370, 0}, {136, 92}, specs[i].diamonds,
                              std::string("Click.") + specs[i].action + ".UseDiamonds");
    made[i] = {timer, slider, ads, pay, desc};
  }
  // Hands the collected parts over by index, in the order of specs: 0 is double money, 1 speed-up,
  // 2 opening boxes and 3 automatic merging.
  popup->Money2XTimerText = made[0].timer;
  popup->Money2XTimerProgress = made[0].progress;
  popup->BtnMoney2XAds = made[0].ads;
  popup->BtnMoney2XDiamonds = made[0].diamonds;
  popup->SpeedUpTimerText = made[1].timer;
  popup->SpeedUpTimerProgress = made[1].progress;
  popup->BtnSpeedUpAds = made[1].ads;
  popup->BtnSpeedUpDiamonds = made[1].diamonds;
  popup->OpenAllBoxesTimerText = made[2].timer;
  popup->OpenAllBoxesTimerProgress = made[2].progress;
  popup->BtnOpenAllBoxesAds = made[2].ads;
  popup->BtnOpenAllBoxesDiamonds = made[2].diamonds;
  popup->OpenAllBoxesDescText = made[2].desc;
  popup->TapAutoMergeTimerText = made[3].timer;
  popup->TapAutoMergeProgress = made[3].progress;
  popup->BtnAutoMergeBoxesAds = made[3].ads;
  popup->BtnAutoMergeDiamonds = made[3].diamonds;
  popup->TapAutoMergeDescText = made[3].desc;

  auto* more = ui.Button(main, "ButtonPetUpgrades", "btn_green", {0, -490}, {520, 110});
  Label(ui, &more->gameObject(), "TextPetUpgrades", boosts::TextPetUpgrades, {0, 0}, {480, 80}, 44, Color::White())
      ->bold = true;
  popup->ButtonPetUpgrades = &more->gameObject();
  popup->TipPetUpgrades = &ui.Image(popup->ButtonPetUpgrades, "TipPetUpgrades", "badge", {240, 40}, {56, 56})->gameObject();
  // The badge lies over the button's corner. As it takes no touches, a press there still reaches
  // the button.
  popup->TipPetUpgrades->GetComponent<platform::Image>()->raycastTarget = false;
  // Starts hidden, so no hint shows until something switches the object on through TipPetUpgrades.
  popup->TipPetUpgrades->SetActive(false);
}

// ---- Box upgrades ----

void BuildBoxUpgrades(UiBuilder& ui, boosts::PopupUpgradeBox* popup) {
  if (!popup || !popup->MainGroup) return;
  GameObject* main = popup->MainGroup;
  popup->ButtonClose = TakeOverClose(popup);
  if (auto* title = main->Find("TextTitle")) title->AddComponent<ui::TextLocalization>()->ID = 1400011;

  // The two offers are 420 tall with centres at 215 and -255, so the upper one ends at 5 and the
  // lower one begins at -45, a gap of 50.
  GameObject* level = Row(ui, main, "OfferLevel", {0, 215}, {880, 420});
  // The titles, values and prices of both offers start empty, and the popup gets pointers to them.
  // Only the pictures and the arrow are fixed here.
  popup->TextTitle1 = Plain(ui, level, "TextTitle1", {0, 150}, {800, 70}, 50);
  popup->TextTitle1->bold = true;
  ui.Image(level, "ImageBox", "box_normal", {-330, 20}, {150, 150})->raycastTarget = false;
  popup->TextFrom1 = Plain(ui, level, "TextFrom1", {-130, 25}, {200, 80}, 56);
  popup->TextFrom1->bold = true;
  auto* arrow = Plain(ui, level, "Arrow1", {20, 25}, {80, 80}, 56);
  arrow->text = "\u2192";
  // The popup gets the rectangle of the arrow, and below those of the two buttons, so it can place
  // them without looking them up.
  popup->RectTransformArrow1 = platform::RectTransform::Of(&arrow->gameObject());
  popup->TextTo1 = Plain(ui, level, "TextTo1", {180, 25}, {200, 80}, 56, kNext);
  popup->TextTo1->bold = true;
  auto* buy1 = ui.Button(level, "ButtonBuy1", "btn_green", {0, -125}, {380, 120});
  popup->ButtonBuy1 = &buy1->gameObject();
  popup->RectTransformButtonBuy1 = platform::RectTransform::Of(popup->ButtonBuy1);
  popup->TextPrice1 = Plain(ui, popup->ButtonBuy1, "TextPrice1", {0, 0}, {340, 90}, 50, Color::White());
  popup->TextPrice1->bold = true;

  GameObject* speed = Row(ui, main, "OfferSpeed", {0, -255}, {880, 420});
  popup->TextTitle2 = Plain(ui, speed, "TextTitle2", {0, 150}, {800, 70}, 50);
  popup->TextTitle2->bold = true;
  ui.Image(speed, "ImageSpeed", "icon_speed", {-330, 20}, {140, 140})->raycastTarget = false;
  popup->TextContent2 = Plain(ui, speed, "TextContent2", {70, 25}, {700, 130}, 38, kSoft);
  auto* buy2 = ui.Button(speed, "ButtonBuy2", "btn_green", {0, -125}, {380, 120});
  popup->ButtonBuy2 = &buy2->gameObject();
  popup->RectTransformButtonBuy2 = platform::RectTransform::Of(popup->ButtonBuy2);
  popup->TextPrice2 = Plain(ui, popup->ButtonBuy2, "TextPrice2", {0, 0}, {340, 90}, 50, Color::White());
  popup->TextPrice2->bold = true;
}

// ---- Diamond shop ----

void BuildDiamondShop(UiBuilder& ui, monetization::Popup_DiamondShop* popup) {
  if (!popup || !popup->MainGroup) return;
  GameObject* main = popup->MainGroup;
  popup->ButtonClose = TakeOverClose(popup);
  if (auto* title = main->Find("TextTitle")) {
    title->GetComponent<platform::Text>()->text = ui::LocaliztionManager::Text(boosts::TextDiamondShop);
    title->AddComponent<ui::TextLocalization>()->ID = boosts::TextDiamondShop;
  }
  const auto& packs = monetization::PurchaserManager::DiamondPacks;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // Two columns, filled left to right. Packs 0 and 1 share y 300, packs 2 and 3 share y -30. The
    // division i / 2 is done on integers before the cast; done on floats, pack 1 would sit 165
    // lower than pack 0.
    const float x = i % 2 == 0 ? -215.0f : 215.0f;
    const float y = 300.0f - 330.0f * static_cast<float>(i / 2);
    GameObject* cell = Row(ui, main, "Pack" + std::to_string(packs[i]), {x, y}, {420, 310});
    cell->AddComponent<monetization::ListItem_DiamondShop>();
    // Bigger packs show a bigger pile.
    const float size = 90.0f + 12.0f * static_cast<float>(i);
    ui.Image(cell, "ImageDiamond", "diamond", {0, 70}, {size, size})->raycastTarget = false;
    auto* amount = Plain(ui, cell, "TextAmount", {0, -20}, {400, 56}, 34);
    amount->text = boosts::FillText(ui::LocaliztionManager::Text(boosts::TextDiamondPack), std::to_string(packs[i]));
    amount->bold = true;
    auto* buy = ui.Button(cell, "ButtonBuy", "btn_green", {0, -100}, {300, 96});
    auto* store = buy->gameObject().AddComponent<monetization::IAPConsumableButton>();
    // The product id is made from the same pack size as the cell's name and the amount shown, so
    // what is bought matches what the cell says.
    store->productId = monetization::PurchaserManager::kProductIDDiamond(packs[i]);
    store->priceText = Plain(ui, &buy->gameObject(), "TextPrice", {0, 0}, {270, 80}, 44, Color::White());
    store->priceText->bold = true;
    // The button shows the word for buying from the start. The store component holds the same text
    // and can put a price in its place.
    store->priceText->text = ui::LocaliztionManager::Text(monetization::TextBuy);
  }
}

// ---- HUD badges ----

void BuildBoostBadges(UiBuilder& ui, GameObject* hud) {
  namespace L = HudLayout;
  // Builds one badge and writes its two texts through the given pointers, straight into the fields
  // of the updater component. The badge's object is returned for the same component to show and
  // hide.
  auto badge = [&](const char* name, const char* icon, Vector2 pos, platform::Text** text, platform::Text** timer) {
    auto* back = ui.Image(hud, name, "panel_level", pos, L::BoostBadgeSize, {0.5f, 1});
    back->raycastTarget = false;
    ui.Image(&back->gameObject(), "Icon", icon, L::BoostBadgeIconPos, L::BoostBadgeIconSize)->raycastTarget = false;
    *text = ui.Text(&back->gameObject(), "TextRate", "", L::BoostBadgeRatePos, L::BoostBadgeRateSize, 40);
    (*text)->bold = true;
    *timer = ui.Text(&back->gameObject(), "TextTimer", "", L::BoostBadgeTimerPos, L::BoostBadgeTimerSize, 24);
    // The badge starts hidden. Its updater therefore sits on the holder, which stays active; on
    // the badge itself it would be switched off together with it.
    back->gameObject().SetActive(false);
    return &back->gameObject();
  };
  auto* holder = ui.scene().CreateObject("BoostBadges", hud);
  // In the row of the level, between it and the share and options buttons: clear of the board.
  auto* speed = holder->AddComponent<boosts::UpdatePerksHUD_SpeedUp>();
  speed->BoostSpeedUp = badge("BoostSpeedUp", "icon_speed", L::SpeedBadgePos, &speed->text, &speed->SpeedTimer);
  auto* money = holder->AddComponent<boosts::UpdatePerksHUD_XMoney>();
  money->BoostDoubleMoney = badge("BoostDoubleMoney", "icon_money", L::MoneyBadgePos, &money->text, &money->MoneyTimer);
}

// ---- The store's sheet ----

namespace {

// Looked up at each use, not kept, and null when no store is registered. The callers check for
// that.
platform::IPurchaseStore* Store() { return platform::Services::Get<platform::IPurchaseStore>(); }

// Shows the store's confirmation while one is waiting, and passes Buy or Cancel back.
class StoreSheet : public platform::Component {
 public:
  GameObject* Main = nullptr;
  platform::Text* Product = nullptr;
  platform::Text* Price = nullptr;

  // Polls the store every frame, so nobody has to open or close the sheet. This component sits on
  // the canvas and not on Main, since hiding Main would otherwise stop the very check that shows
  // it again.
  void Update() override {
    auto* store = Store();
    const auto* c = store ? store->PendingConfirmation() : nullptr;
    // No store and no waiting confirmation both count as closed. SetActive is called only on a
    // change, not on every frame.
    if (Main->activeSelf() != (c != nullptr)) Main->SetActive(c != nullptr);
    if (!c) return;
    // Written again each frame while a confirmation waits, so if another one takes its place the
    // sheet follows without closing in between.
    Product->text = c->title;
    Price->text = c->priceString;
  }
};

}  // namespace

void BuildStoreSheet(UiBuilder& ui) {
  GameObject* canvas = ui.Canvas("StoreSheet", 100);
  auto* main = ui.Stretch(canvas, "Main");
  auto* shade = ui.Image(&main->gameObject(), "Shade", "shade", {0, 0}, {1080, 1920});
  shade->color = {0, 0, 0, 0.6f};
  // The store's own look: a plain white sheet from the bottom of the screen.
  auto* sheet = ui.Image(&main->gameObject(), "Sheet", "shade", {0, 300}, {1080, 600}, {0.5f, 0});
  sheet->color = {0.97f, 0.97f, 0.98f, 1};
  GameObject* s = &sheet->gameObject();
  Label(ui, s, "TextStore", monetization::TextStore, {0, 230}, {900, 60}, 40, {0.45f, 0.45f, 0.5f, 1});
  auto* product = ui.Text(s, "TextProduct", "", {0, 130}, {960, 80}, 56);
  product->color = {0.1f, 0.1f, 0.12f, 1};
  product->bold = true;
  auto* price = ui.Text(s, "TextPrice", "", {0, 40}, {900, 70}, 52);
  price->color = {0.1f, 0.1f, 0.12f, 1};
  auto* buy = ui.Button(s, "ButtonBuy", "btn_blue", {220, -150}, {380, 130});
  Label(ui, &buy->gameObject(), "Text", monetization::TextBuy, {0, 0}, {340, 90}, 52, Color::White())->bold = true;
  auto* cancel = ui.Button(s, "ButtonCancel", "btn_grey", {-220, -150}, {380, 130});
  Label(ui, &cancel->gameObject(), "Text", monetization::TextCancel, {0, 0}, {340, 90}, 52, {0.2f, 0.22f, 0.26f, 1})
      ->bold = true;
  // The buttons only pass the answer on. The sheet goes away when Update finds that the store has
  // no confirmation waiting any more.
  buy->onClick.Subscribe([] {
    if (auto* store = Store()) store->Answer(true);
  });
  cancel->onClick.Subscribe([] {
    if (auto* store = Store()) store->Answer(false);
  });
  auto* view = canvas->AddComponent<StoreSheet>();
  // Update uses these three without checking them, so they have to be set before the component's
  // first frame.
  view->Main = &main->gameObject();
  view->Product = product;
  view->Price = price;
  main->gameObject().SetActive(false);
}

}  // namespace app
