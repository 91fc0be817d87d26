/*
 * Assembles the game scene in code: managers, HUD and popups, then rewards, services, the board
 * and the debug tools, with each script's fields pointed at the objects made for it. The order
 * matters, since later steps use what earlier ones leave in hud_, popupCanvas_, popups_ and
 * board_. Create() runs all of it and adds the GameSystem last; CreateWithoutLifecycle() stops
 * short of that, and its caller can finish with AddLifecycle(). Layout values are read from
 * HudLayout and wording ids from Texts.
 */
#include "app/GameScene.h"

#include "achievements/PopupAchievement.h"
#include "app/AdsAssembly.h"
#include "app/BoardAssembly.h"
#include "app/BoostsAssembly.h"
#include "app/DebugAssembly.h"
#include "app/HouseAdvert.h"
#include "app/HudLayout.h"
#include "app/OfflineEarningsAssembly.h"
#include "app/PopupAssembly.h"
#include "app/ProgressAssembly.h"
#include "app/RewardsAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/ShopAssembly.h"
#include "app/SlotBoxAssembly.h"
#include "app/StatisticsAssembly.h"
#include "app/TextIds.h"
#include "board/CatObjectGroup.h"
#include "board/SortingLayers.h"
#include "boosts/AutoComposePet.h"
#include "boosts/PerksManager.h"
#include "boosts/PopupBoosts.h"
#include "boosts/PopupUpgradeBoosts.h"
#include "boosts/PopupUpgradeBox.h"
#include "economy/AwayReport.h"
#include "economy/GameInfo.h"
#include "economy/lifecycle/GameSystem.h"
#include "monetization/AdsManager.h"
#include "monetization/Popup_DiamondShop.h"
#include "monetization/Popup_VIPShop.h"
#include "monetization/PurchaserManager.h"
#include "platform/Animator.h"
#include "rewards/PopupBackEarn.h"
#include "rewards/PopupBackEarnDoubleTips.h"
#include "rewards/PopupBreadMaker.h"
#include "rewards/PopupDailyRewards.h"
#include "rewards/PopupRandomRewards.h"
#include "rewards/PopupSlotBox.h"
#include "services/AttributionManager.h"
#include "services/PopupCloudSync.h"
#include "services/PopupLeaderboard.h"
#include "shop/PopupShop.h"
#include "shop/PopupShopTips.h"
#include "time/OrvTime.h"
#include "ui/GoalLine.h"
#include "ui/PageClick.h"
#include "ui/PopupManager.h"
#include "ui/PopupNewCat.h"
#include "ui/PopupOption.h"
#include "ui/PopupPhotoBook.h"
#include "ui/PopupRateUs.h"
#include "ui/PopupRewardPetTips.h"
#include "ui/PopupSharePhoto.h"
#include "ui/PopupTutorial.h"
#include "ui/WalletView.h"
#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/PopupCommonTips.h"
#include "ui/kit/PopupDialog.h"
#include "ui/kit/PopupLoading.h"
#include "ui/kit/PopupQuitGame.h"
#include "ui/kit/PopupStatistics.h"
#include "ui/kit/PopupTips.h"
#include "ui/kit/ScreenTexts.h"
#include "ui/kit/TutorialHand.h"
#include "ui/kit/UIManager.h"

namespace app {

using platform::Vector2;

namespace {

// White text over art or the meadow: a dark ring keeps it readable on anything.
platform::Text* Outlined(platform::Text* t, float width = HudLayout::HudOutline) {
  // Changes the label in place and hands the same pointer back, so a call can wrap ui_.Text()
  // inside an assignment. The large amounts keep the default ring, while the labels of size 36 and
  // 32 pass a width of 3.
  t->outlineWidth = width;
  t->outlineColor = HudLayout::HudOutlineColor;
  return t;
}

}  // namespace

// ui_ is built from *scene_, so scene_ has to be declared before it in the class: members are
// initialised in declaration order, whatever order is written here.
GameScene::GameScene() : scene_(std::make_unique<platform::Scene>(BuildIndex, "Game")), ui_(*scene_) {
  scene_->SetSortingLayers(board::SortingLayers());
}

std::unique_ptr<GameScene> GameScene::Create() {
  auto g = CreateWithoutLifecycle();
  g->AddLifecycle();
  return g;
}

// The steps run in order of need: BuildPopups() uses hud_ and the PageClick made by BuildHud(),
// the rewards and services take the popups, and WireTutorialHud() reads both the tutorial popup
// and the board. Moving a step ahead of its source would hand it a pointer that is not set yet.
std::unique_ptr<GameScene> GameScene::CreateWithoutLifecycle() {
  std::unique_ptr<GameScene> g(new GameScene());
  // A game that starts tells only the absence it is about to catch up on.
  economy::AwayReport::Clear();
  g->BuildManagers();
  g->BuildHud();
  g->BuildPopups();
  BuildRewards(g->ui_, g->hud_, *g->popups_);
  BuildServices(g->ui_, *g->popups_);
  g->board_ = BuildBoard(*g->scene_, g->ui_, g->hud_);
  g->WireTutorialHud();
  BuildDebugTools(*g->scene_, *g->popups_, g->board_);
  // Every screen's light words get their ring, whichever part of the assembly laid them out.
  for (auto* root : g->scene_->Roots())
    if (root->GetComponent<platform::Canvas>()) RingLightTexts(root);
  return g;
}

// Kept apart from the build so that a caller can act on the finished scene before the lifecycle
// object exists. Call it once per scene: each call creates another GameSystem and points system_
// at the new one.
economy::GameSystem* GameScene::AddLifecycle() {
  // Last, so that its Start runs after the board has restored the stands.
  system_ = scene_->CreateObject("GameSystem")->AddComponent<economy::GameSystem>();
  system_->PopupBackEarnScript = popups_->PopupBackEarnScript;
  // The path repeats the names given in BuildHud(). If one of them is renamed there, the lookup
  // gives null and the animator is left unset without a message.
  if (auto* button = scene_->Find("HUD/BottomRightGroup/ButtonDoubleMoney"))
    system_->AnimatorLigth = button->GetOrAddComponent<platform::Animator>();
  return system_;
}

// Builds the tutorial overlay and fills its script's fields, apart from the HUD and board
// references, which WireTutorialHud() adds once the board exists. Siblings made later draw over
// earlier ones, so the creation order below is also the layering: touch areas, panel, picture,
// text, button, and the hand on top.
ui::PopupTutorial* GameScene::BuildTutorial() {
  namespace L = HudLayout;
  auto* root = ui_.Stretch(popupCanvas_, "PopupTutorial");
  auto* main = ui_.Stretch(&root->gameObject(), "Main");
  auto* t = root->gameObject().AddComponent<ui::PopupTutorial>();
  t->MainGroup = &main->gameObject();
  t->ThisRectTransform = root;
  // Touch areas first, so the lesson's own pictures draw over them.
  auto area = [&](const char* name, Vector2 pos, Vector2 size, Vector2 anchor) {
    auto* img = ui_.Image(&main->gameObject(), name, "shade", pos, size, anchor);
    img->color = {1, 1, 1, 0};  // invisible, but it takes the touch
    return &img->gameObject();
  };
  // Steps 2 and 3 cover the same board rectangle, measured from the screen's centre, but have an
  // object each so they can be switched separately. The area for step 5 is measured from the
  // bottom left corner.
  t->ImageClickStep2 = area("ImageClickStep2", L::TutorialBoardAreaPos, L::TutorialBoardAreaSize, {0.5f, 0.5f});
  t->ImageClickStep3 = area("ImageClickStep3", L::TutorialBoardAreaPos, L::TutorialBoardAreaSize, {0.5f, 0.5f});
  t->ImageClickStep5 = area("ImageClickStep5", L::TutorialSpawnerPos, L::TutorialSpawnerSize, {0, 0});
  auto* panel =
      ui_.Image(&main->gameObject(), "ImageInfoBack", "panel", L::TutorialPanelPos, L::TutorialPanelSize, {0.5f, 1});
  // The panel, the picture and the hand let touches through. They draw over the touch areas, and
  // would otherwise take the touches meant for those wherever they overlap.
  panel->raycastTarget = false;
  t->ImageTutorialBack = ui_.Image(&main->gameObject(), "ImageTutorialBack", "box_normal", L::TutorialPicturePos,
                                   L::TutorialPictureSize, {0.5f, 1});
  t->ImageTutorialBack->raycastTarget = false;
  t->ImageTutorialBackRectTransform = platform::RectTransform::Of(&t->ImageTutorialBack->gameObject());
  t->TextInfo = ui_.Text(&main->gameObject(), "TextInfo", "", L::TutorialTextPos, L::TutorialTextSize, 42, {0.5f, 1});
  t->TextInfo->color = L::PopupTitleColor;
  t->TextInfo->wrap = true;
  auto* next =
      ui_.Button(&main->gameObject(), "ButtonNext", "btn_green", L::TutorialNextPos, L::TutorialNextSize, {0.5f, 1});
  // Label() takes a wording id, while ui_.Text() takes the string itself, so fixed words go
  // through the first and fields that start empty through the second.
  auto* ok = ui_.Label(&next->gameObject(), "TextNext", Texts::Ok, {0, 0}, L::TutorialNextSize, 52);
  ok->bold = true;
  ok->outlineWidth = L::HudOutline;
  ok->outlineColor = L::ButtonTextOutlineColor;
  t->ButtonNext = &next->gameObject();
  auto* hand = ui_.Image(&main->gameObject(), "ImageHand", "hand", {0, 0}, L::TutorialHandSize);
  hand->raycastTarget = false;
  t->ImageHandRectTransform = platform::RectTransform::Of(&hand->gameObject());
  t->ImageHandAnimator = hand->gameObject().AddComponent<platform::Animator>();
  t->Hand = hand->gameObject().AddComponent<ui::TutorialHand>();
  // The tutorial and its TutorialHand hold the same animator, so whatever either plays shows on
  // the one hand picture.
  t->Hand->HandAnimator = t->ImageHandAnimator;
  t->Hand->FingertipOffset = L::TutorialHandFingertip;
  // Switched off by itself as well as through Main, so showing Main does not bring the hand up
  // with it.
  hand->gameObject().SetActive(false);
  // Main is hidden rather than the root, which carries the script, so the script's own object
  // stays active while the overlay is closed.
  main->gameObject().SetActive(false);
  return t;
}

// Looks the HUD parts up by name, so the strings must match the names their builders gave them;
// TopCenterMoneyGroup, for one, comes from BuildHud(). It has to run after BuildBoard(), because
// the box prefab is copied from board_.
void GameScene::WireTutorialHud() {
  auto* t = popups_->PopupTutorialScript;
  t->BottomLeftGroup = hud_->Find("BottomLeftGroup");
  t->BottomRightGroup = hud_->Find("BottomRightGroup");
  t->TopCenterGroup = hud_->Find("TopCenterGroup");
  t->TopCenterMoneyGroup = hud_->Find("TopCenterMoneyGroup");
  t->ButtonUpgrade = hud_->Find("ButtonUpgrade");
  t->ButtonSpawnBox = hud_->Find("ButtonSpawnBox");
  t->AlsoHidden = {hud_->Find("ButtonLockSpawnBox")};
  t->BoxPrefab = board_->BoxPrefab;
}

// Needs nothing but scene_, so it can run first, and the managers already exist when the HUD and
// the popups are put together. Each one sits on an object of its own.
void GameScene::BuildManagers() {
  scene_->CreateObject("MusicManager")->AddComponent<ui::MusicManager>();
  BuildAds(*scene_);
  scene_->CreateObject("PurchaserManager")->AddComponent<monetization::PurchaserManager>();
  scene_->CreateObject("OrvTime")->AddComponent<gametime::OrvTime>();
  scene_->CreateObject("AttributionManager")->AddComponent<services::AttributionManager>();
}

// Builds the HUD canvas and leaves hud_ and wallet_ set for the later steps. Anchors are fractions
// of the parent: {0, 0} is its bottom left corner, {0.5, 1} the middle of its top edge and {1, 0}
// its bottom right corner. A position is an offset from that point, so controls keep to their edge
// when the screen's shape changes.
void GameScene::BuildHud() {
  namespace L = HudLayout;
  hud_ = ui_.Canvas("HUD", 0);
  auto* uiManager = scene_->CreateObject("UIManager")->AddComponent<ui::UIManager>();
  // The HUD canvas serves as both roots, so a search from either one covers the same tree.
  uiManager->HudRoot = hud_;
  uiManager->UIRoot = hud_;

  wallet_ = scene_->CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
  // The wallet's figures on the HUD, drawn from the wallet.
  auto* view = hud_->AddComponent<ui::WalletView>();
  // The icons, the amounts and the two add buttons are children of this group and are placed
  // relative to it, so changing TopGroupPos moves them together, and hiding the group hides them
  // all.
  auto* top = ui_.Rect(hud_, "TopCenterMoneyGroup", L::TopGroupPos, L::TopGroupSize, {0.5f, 1});
  ui_.Image(&top->gameObject(), "ImageMoneyBack", "panel_money", {0, 0}, L::MoneyBackSize);
  ui_.Image(&top->gameObject(), "ImageCoin", "coin", L::CoinPos, L::IconSize);
  // The "0" here, like the "1" of the level below, is a starting text that stands until the view
  // writes the field.
  view->TextMoney = Outlined(ui_.Text(&top->gameObject(), "TextMoney", "0", L::MoneyTextPos, L::MoneyTextSize, 64));
  view->TextMoneyEarn =
      Outlined(ui_.Text(&top->gameObject(), "TextMoneyEarn", "", L::EarnTextPos, L::EarnTextSize, 36), 3);
  view->TextMoneyEarnColor = L::EarnColors;
  ui_.Image(&top->gameObject(), "ImageDiamond", "diamond", L::DiamondIconPos, L::SmallIconSize);
  view->TextDiamond =
      Outlined(ui_.Text(&top->gameObject(), "TextDiamond", "0", L::DiamondTextPos, L::DiamondTextSize, 44));

  auto* level = ui_.Rect(hud_, "TopCenterGroup", L::LevelGroupPos, L::LevelGroupSize, {0.5f, 1});
  ui_.Image(&level->gameObject(), "ImageLevelBack", "panel_level", {0, 0}, L::LevelGroupSize);
  view->TextLevel = Outlined(ui_.Text(&level->gameObject(), "TextLevel", "1", L::LevelTextPos, L::LevelTextSize, 56));
  view->SliderExp = ui_.Slider(&level->gameObject(), "SliderExp", L::ExpBarPos, L::ExpBarSize);
  view->TextExpLeft = Outlined(ui_.Text(&level->gameObject(), "TextExpLeft", "", L::ExpLeftPos, L::ExpTextSize, 32), 3);
  view->TextExpMid = Outlined(ui_.Text(&level->gameObject(), "TextExpMid", "", L::ExpMidPos, L::ExpTextSize, 32), 3);
  view->TextExpRight =
      Outlined(ui_.Text(&level->gameObject(), "TextExpRight", "", L::ExpRightPos, L::ExpTextSize, 32), 3);

  auto* page = scene_->CreateObject("PageClick")->AddComponent<ui::PageClick>();
  page->UIRoot = hud_;
  auto button = [&](const char* name, const char* sprite, Vector2 pos) {
    return &ui_.Button(hud_, name, sprite, pos, L::ButtonSize, {0, 0})->gameObject();
  };
  page->ButtonShop = button("ButtonShop", "btn_shop", L::ShopButtonPos);
  page->ButtonShopScript = page->ButtonShop->GetComponent<platform::Button>();
  page->ImageButtonShop = page->ButtonShop->GetComponent<platform::Image>();
  // Groups the tutorial hides until its last step.
  auto* bottomLeft = &ui_.Stretch(hud_, "BottomLeftGroup")->gameObject();
  // Both groups are stretched over the whole HUD, so {0, 0} inside them is the same corner as on
  // the HUD itself. A button can therefore move between button() and groupButton() without a
  // change to its position, even in the right-hand group.
  auto* bottomRight = &ui_.Stretch(hud_, "BottomRightGroup")->gameObject();
  auto groupButton = [&](platform::GameObject* group, const char* name, const char* sprite, Vector2 pos) {
    return &ui_.Button(group, name, sprite, pos, L::ButtonSize, {0, 0})->gameObject();
  };
  page->ButtonAchievement = groupButton(bottomLeft, "ButtonAchievement", "btn_achievement", L::AchievementButtonPos);
  // The right-hand buttons show once the shop is open (see ChangeShopState); the options,
  // with the sound switches, are there from the first minute.
  // A point on the screen's right edge, half-way up; its buttons sit relative to it.
  auto* rightButtons = &ui_.Rect(hud_, "RightButtons", {0, 0}, {1, 1}, {1, 0.5f})->gameObject();
  page->RightButtons = rightButtons;
  page->ButtonOptions = button("ButtonOptions", "btn_options", L::OptionsButtonPos);
  page->ButtonUpgrade = button("ButtonUpgrade", "btn_upgrade", L::UpgradeButtonPos);
  page->ButtonDoubleMoney = groupButton(bottomRight, "ButtonDoubleMoney", "btn_doublemoney", L::DoubleMoneyButtonPos);
  page->ButtonAlbum = groupButton(bottomRight, "ButtonAlbum", "btn_album", L::AlbumButtonPos);

  // The two tap boosts: shown while their timers run (the perks switch them on and off).
  auto* compose = scene_->CreateObject("AutoComposePet")->AddComponent<boosts::AutoComposePet>();
  // timer is the address of the PageClick field to fill, so one call yields the button and also
  // stores its timer label. The label is a child of the button and is hidden along with it.
  auto perkButton = [&](const char* name, const char* sprite, Vector2 pos, platform::Text** timer) {
    auto* b = &ui_.Button(hud_, name, sprite, pos, L::PerkButtonSize, {1, 0})->gameObject();
    *timer = Outlined(ui_.Text(b, "TextTimer", "", L::PerkTimerPos, L::PerkTimerSize, 36), 3);
    b->SetActive(false);
    return b;
  };
  page->OpenAllBoxButton =
      perkButton("OpenAllBoxButton", "icon_openall", L::OpenAllButtonPos, &page->OpenAllBoxTimerText);
  page->TapToMergePetButton =
      perkButton("TapToMergePetButton", "icon_merge", L::TapMergeButtonPos, &page->TapToMergePetTimerText);
  // The handler copies the pointer, not the object, so the AutoComposePet has to live as long as
  // the button can be clicked. Both are objects of this scene.
  ui::Popup::AddClickEvent(page->OpenAllBoxButton, [compose](platform::GameObject*) { compose->OpenAllBoxes(); });
  ui::Popup::AddClickEvent(page->TapToMergePetButton, [compose](platform::GameObject*) { compose->DoAutoCompose(); });
  // Being a child of RightButtons, it appears and disappears with that object and needs no switch
  // of its own.
  page->ButtonShare =
      &ui_.Button(rightButtons, "ButtonShare", "btn_share", L::ShareButtonPos, L::ButtonSize)->gameObject();
  // A badge is a child of the control it marks, so it moves with it and cannot show while that
  // control is hidden. Each starts switched off.
  auto badge = [&](platform::GameObject* on, const char* name) {
    auto* b = &ui_.Image(on, name, "badge", L::BadgePos, L::BadgeSize)->gameObject();
    b->SetActive(false);
    return b;
  };
  page->ImageExclamationShop = badge(page->ButtonShop, "ImageExclamationShop");
  page->ImageExclamationAchievement = badge(page->ButtonAchievement, "ImageExclamationAchievement");
  page->ImageExclamationOptions = badge(page->ButtonOptions, "ImageExclamationOptions");
  page->TipBoostUpgrade = badge(page->ButtonDoubleMoney, "TipBoostUpgrade");
  // Over the locked shop button (not inside it, where the disabled tint would grey it out).
  auto* unlock = ui_.Text(hud_, "TextShopUnlockLevel", "", L::ShopButtonPos + L::ShopUnlockTextOffset,
                          L::ShopUnlockTextSize, 40, {0, 0});
  unlock->bold = true;
  unlock->outlineWidth = L::HudOutline;
  unlock->outlineColor = L::HudOutlineColor;
  page->TextShopUnlockLevel = unlock;

  // The controls beside the gold and the diamond amounts.
  auto addButton = [&](const char* name, Vector2 pos, auto action) {
    // action is a pointer to a PageClick method, called on page with ->*. The two methods used
    // here take no arguments, so the clicked object that the event passes in is left unnamed.
    auto* b = &ui_.Button(&top->gameObject(), name, "btn_add", pos, L::AddButtonSize)->gameObject();
    ui::Popup::AddClickEvent(b, [page, action](platform::GameObject*) { (page->*action)(); });
  };
  addButton("ButtonAddGolds", L::AddGoldsPos, &ui::PageClick::OnAddGolds);
  addButton("ButtonAddDiamonds", L::AddDiamondsPos, &ui::PageClick::OnAddDiamonds);
  page->BreadMakerTips =
      &ui_.Image(hud_, "BreadMakerTips", "badge", L::BreadMakerTipPos, L::BadgeSize, {0, 1})->gameObject();
  page->BreadMakerTips->SetActive(false);
  BuildBoostBadges(ui_, hud_);

  // The next goal, left of the spawner: a see-through card with a wrapped line.
  auto* goal = ui_.Rect(hud_, "GoalLine", L::GoalCardPos, L::GoalCardSize, {0, 0});
  auto* line = goal->gameObject().AddComponent<ui::GoalLine>();
  // The card is made before the label so that the words draw over it, and it lets touches through
  // so that it does not block what lies beneath.
  line->Back = ui_.Image(&goal->gameObject(), "Back", "panel_row", {0, 0}, L::GoalCardSize);
  line->Back->raycastTarget = false;
  line->Label = Outlined(ui_.Text(&goal->gameObject(), "Text", "", {0, 0}, L::GoalTextSize, L::GoalFontSize), 3);
  line->Label->wrap = true;
  line->Label->bold = true;
}

namespace {

// Gives a notice a panel of its own size, with the title and the close button on its top edge.
void FitNoticePanel(ui::Popup* tips, Vector2 size, Vector2 closePos) {
  // Finds the parts by the names Panel, ButtonClose and TextTitle under MainGroup, so the popup
  // must already have been through MakePopup(). The title's position does not depend on the size
  // passed in, so panels of both sizes share it.
  auto* main = tips->MainGroup;
  if (auto* panel = platform::RectTransform::Of(main->Find("Panel"))) panel->sizeDelta = size;
  if (auto* close = platform::RectTransform::Of(main->Find("ButtonClose"))) close->SetAnchoredPosition(closePos);
  if (auto* title = platform::RectTransform::Of(main->Find("TextTitle")))
    title->SetAnchoredPosition(HudLayout::NoticeTitlePos);
}

}  // namespace

// Restyles notices that already exist, so it has to follow the MakePopup() calls that set these
// manager fields. There are two layouts: a lone message with the title hidden, and a title with a
// picture and a line below. The shop notice is a variant of the second, with its message placed
// where the picture would be.
void GameScene::BuildNotices(ui::PopupManager& pm) {
  namespace L = HudLayout;
  // These two say what happened and what to do in one text; its first line is the title.
  for (auto [tips, id] : {std::pair{pm.PopupNotEnoughLandScript, Texts::NoFreeStand},
                          std::pair{pm.PopupNoMoreMoveScript, Texts::NoMoreMoves}}) {
    FitNoticePanel(tips, L::NoticeTextPanelSize, L::NoticeTextClosePos);
    tips->MainGroup->Find("TextTitle")->SetActive(false);
    auto* message = ui_.Label(tips->MainGroup, "TextMessage", id, L::NoticeTextPos, L::NoticeTextSize, 60);
    message->color = L::PopupTitleColor;
  }
  // These two have a title: a picture and a line under it say what it means. The new stand's
  // picture is set to the stand that arrived each time the notice opens.
  auto pictured = [&](ui::PopupTips* tips, std::uint32_t messageId) {
    FitNoticePanel(tips, L::NoticePanelSize, L::NoticeClosePos);
    auto* message = ui_.Label(tips->MainGroup, "TextMessage", messageId, L::NoticeMessagePos, L::NoticeMessageSize, 44);
    message->color = L::PopupTitleColor;
  };
  auto* land = pm.PopupNewLandScript;
  pictured(land, Texts::NewLandMessage);
  auto* stand = ui_.Image(land->MainGroup, "ImageStand", "stand_0", L::NoticePicturePos, L::NoticeStandSize);
  auto* front =
      ui_.Image(land->MainGroup, "ImageStandFront", "stand_0_front", L::NoticeStandFrontPos, L::NoticeStandFrontSize);
  // The front layer is made after the stand and so draws over it. Pictures lists them in the same
  // order, which code that changes them by index has to respect.
  land->Pictures = {stand, front};
  auto* money = pm.Popup2XMoneyActiveScript;
  pictured(money, Texts::DoubleMoneyMessage);
  money->Pictures = {ui_.Image(money->MainGroup, "ImageIcon", "icon_money", L::NoticePicturePos, L::NoticeIconSize)};
  // Pictures are decoration here, so they are kept from taking touches that belong to whatever
  // lies behind them.
  for (auto* tips : {land, money})
    for (auto* picture : tips->Pictures) picture->raycastTarget = false;
  // The shop's opening: what it is for, over the button that opens it (added as the scene starts).
  if (auto* shopTips = pm.PopupShopTipsScript) {
    FitNoticePanel(shopTips, L::NoticePanelSize, L::NoticeClosePos);
    auto* message = ui_.Label(shopTips->MainGroup, "TextMessage", Texts::ShopOpenMessage, L::NoticePicturePos,
                              L::NoticeShopMessageSize, 56);
    message->color = L::PopupTitleColor;
  }
}

// Works in two passes: MakePopup() creates each popup's shell and the manager's field keeps it,
// then the Build functions fill in the contents. A few, such as the shop and the slot box, are
// filled straight after they are made. When adding a popup, put its builder after the MakePopup()
// call of each popup it is given, or it receives an unset pointer.
void GameScene::BuildPopups() {
  // Order 10 against the HUD canvas's 0 puts the popups above the HUD.
  popupCanvas_ = ui_.Canvas("Popups", 10);
  popups_ = scene_->CreateObject("PopupManager")->AddComponent<ui::PopupManager>();
  auto& pm = *popups_;
  auto* c = popupCanvas_;
  pm.PopupOptionScript = MakePopup<ui::PopupOption>(ui_, c, "PopupOption", Texts::Options);
  pm.PopupPhotoBookScript = MakePopup<ui::PopupPhotoBook>(ui_, c, "PopupPhotoBook", Texts::PhotoBook);
  pm.PopupSharePhotoScript = MakePopup<ui::PopupSharePhoto>(ui_, c, "PopupSharePhoto", Texts::Share);
  pm.PopupShopScript = MakePopup<shop::PopupShop>(ui_, c, "PopupShop", Texts::Shop);
  BuildShop(ui_, pm.PopupShopScript);
  pm.PopupShopTipsScript = MakePopup<shop::PopupShopTips>(ui_, c, "PopupShopTips", Texts::Shop);
  pm.PopupAchievementScript =
      MakePopup<achievements::PopupAchievement>(ui_, c, "PopupAchievement", Texts::Achievements);
  pm.PopupUpgradeBoxScript = MakePopup<boosts::PopupUpgradeBox>(ui_, c, "PopupUpgradeBox", Texts::Upgrade);
  pm.PopupNewCatScript = MakePopup<ui::PopupNewCat>(ui_, c, "PopupNewCat", Texts::NewPet);
  pm.PopupBackEarnScript = MakePopup<rewards::PopupBackEarn>(ui_, c, "PopupBackEarn", Texts::OfflineEarnings);
  pm.PopupBackEarnDoubleTipsScript =
      MakePopup<rewards::PopupBackEarnDoubleTips>(ui_, c, "PopupBackEarnDoubleTips", Texts::OfflineEarnings);
  pm.PopupSlotBoxScript = MakePopup<rewards::PopupSlotBox>(ui_, c, "PopupSlotBox", Texts::LuckyBox);
  BuildSlotBox(ui_, pm.PopupSlotBoxScript);
  pm.PopupLoadingScript = MakePopup<ui::PopupLoading>(ui_, c, "PopupLoading", Texts::Loading);
  pm.Popup2XMoneyActiveScript = MakePopup<ui::PopupTips>(ui_, c, "Popup2XMoneyActive", Texts::DoubleMoney);
  pm.PopupNotEnoughLandScript = MakePopup<ui::PopupTips>(ui_, c, "PopupNotEnoughLand", 0);
  pm.PopupNewLandScript = MakePopup<ui::PopupTips>(ui_, c, "PopupNewLand", Texts::NewLand);
  pm.PopupNoMoreMoveScript = MakePopup<ui::PopupTips>(ui_, c, "PopupNoMoreMove", 0);
  // The tutorial has its own layout routine instead of MakePopup(), so it has no shared panel,
  // title or close button from there. It still uses popupCanvas_, which must be set by now.
  pm.PopupTutorialScript = BuildTutorial();
  pm.PopupDiamondShopScript = MakePopup<monetization::Popup_DiamondShop>(ui_, c, "PopupDiamondShop", Texts::Diamonds);
  pm.PopupCloudSync = MakePopup<services::PopupCloudSync>(ui_, c, "PopupCloudSync", Texts::CloudSave);
  pm.PopupLeaderboard = MakePopup<services::PopupLeaderboard>(ui_, c, "PopupLeaderboard", Texts::Leaderboards);
  pm.PopupStatistics = MakePopup<ui::PopupStatistics>(ui_, c, "PopupStatistics", ui::StatisticsTexts::Title);
  pm.PopupDialog = MakePopup<ui::PopupDialog>(ui_, c, "PopupDialog", 0);
  pm.PopupRewardPetTips = MakePopup<ui::PopupRewardPetTips>(ui_, c, "PopupRewardPetTips", Texts::ANewPet);
  pm.PopupUpgradeBoosts = MakePopup<boosts::PopupUpgradeBoosts>(ui_, c, "PopupUpgradeBoosts", Texts::Boosts);
  pm.PopupRateUs = MakePopup<ui::PopupRateUs>(ui_, c, "PopupRateUs", Texts::RateUs);
  pm.PopupRandomRewards = MakePopup<rewards::PopupRandomRewards>(ui_, c, "PopupRandomRewards", Texts::AGift);
  pm.PopupCommonTips = MakePopup<ui::PopupCommonTips>(ui_, c, "PopupCommonTips", 0);
  pm.Popup_VIPShop = MakePopup<monetization::Popup_VIPShop>(ui_, c, "Popup_VIPShop", Texts::Vip);
  pm.PopupDailyRewards = MakePopup<rewards::PopupDailyRewards>(ui_, c, "PopupDailyRewards", Texts::DailyRewards);
  pm.PopupBreadMaker = MakePopup<rewards::PopupBreadMaker>(ui_, c, "PopupBreadMaker", Texts::BreadMaker);
  BuildOfflineEarnings(ui_, pm, hud_);
  pm.PopupBoosts = MakePopup<boosts::PopupBoosts>(ui_, c, "PopupBoosts", Texts::Upgrades);
  // Never opened by the manager (the back key does not leave the game), but ready.
  auto* quit = MakePopup<ui::PopupQuitGame>(ui_, c, "PopupQuitGame", ui::ScreenTexts::QuitGame);
  BuildAchievements(ui_, pm.PopupAchievementScript);
  BuildOptions(ui_, pm.PopupOptionScript);
  BuildStatistics(ui_, pm);
  BuildPhotoBook(ui_, pm.PopupPhotoBookScript);
  BuildSharePhoto(ui_, pm.PopupSharePhotoScript);
  BuildLoading(ui_, pm.PopupLoadingScript);
  BuildRateUs(ui_, pm.PopupRateUs);
  // No manager field holds this popup. The local pointer serves to fill it, and after that the
  // popup is reached through the scene's tree.
  BuildQuitGame(ui_, quit);
  BuildRewardPetTips(ui_, pm.PopupRewardPetTips);
  // The PageClick comes from BuildHud(), which is one reason the HUD is built before the popups;
  // were it absent, null would be passed on here.
  BuildPetUpgrades(ui_, pm.PopupBoosts, ui::PageClick::InstanceIfExists());
  // Links the two boost popups. It has to wait until PopupBoosts is made, which happens near the
  // end of the list above, long after PopupUpgradeBoosts.
  if (pm.PopupUpgradeBoosts) pm.PopupUpgradeBoosts->PopupBoostsScript = pm.PopupBoosts;
  BuildTimedBoosts(ui_, pm.PopupUpgradeBoosts);
  BuildBoxUpgrades(ui_, pm.PopupUpgradeBoxScript);
  BuildDiamondShop(ui_, pm.PopupDiamondShopScript);
  BuildStoreSheet(ui_);
  BuildHouseAdvert(ui_);
  // Popups with their own close handling take over their close button.
  auto takeOverClose = [](ui::Popup* p) {
    // Drops the click handlers already on the close button and returns the button for the popup's
    // own ButtonClose field. Without the clearing, one click would run the old handler as well as
    // the popup's own. It expects a child named ButtonClose under MainGroup; a button without a
    // listener is returned as it is.
    auto* close = p->MainGroup->Find("ButtonClose");
    if (auto* l = close->GetComponent<ui::EventTriggerListener>()) l->onClick.clear();
    return close;
  };
  for (auto* tips :
       {pm.Popup2XMoneyActiveScript, pm.PopupNotEnoughLandScript, pm.PopupNewLandScript, pm.PopupNoMoreMoveScript})
    tips->ButtonClose = takeOverClose(tips);
  BuildNotices(pm);
  auto* newCat = pm.PopupNewCatScript;
  newCat->ButtonClose = takeOverClose(newCat);
  // Sprite "1" and the empty name are starting values. Both objects are kept in the popup's fields
  // so that they can be changed for the pet being shown.
  newCat->ImageCat =
      ui_.Image(newCat->MainGroup, "ImageCat", "1", HudLayout::NewCatImagePos, HudLayout::NewCatImageSize);
  newCat->TextName =
      ui_.Text(newCat->MainGroup, "TextName", "", HudLayout::NewCatNamePos, HudLayout::NewCatNameSize, 56);
  newCat->TextName->color = HudLayout::PopupTitleColor;  // dark on the cream panel
  newCat->TextName->bold = true;
}

}  // namespace app
