#include "rewards/PopupSlotBox.h"

#include <algorithm>

#include "board/AllCatSprite.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "monetization/AdsManager.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace rewards {
namespace {

int Range(int a, int b) { return platform::Services::Rng().Range(a, b); }

// MinLevel must not exceed 50, or std::clamp is undefined.
int Clamp(int level) { return std::clamp(level, state::PlayerPrefsManager::MinLevel(), 50); }

void SetShown(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <typename C>
void SetShown(C* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void SetText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

int PopupSlotBox::MathLevel(board::EBoxType type) { return board::Box::MathLevel(type); }

int PopupSlotBox::MathLevelReward(int baseLevel) { return Clamp(baseLevel + Range(1, 3)); }
int PopupSlotBox::MathGoldenGiftLevelReward(int baseLevel) { return Clamp(baseLevel + Range(2, 4)); }

void PopupSlotBox::Awake() {
  boxTapToken_ = board::Box::OnRewardBoxTapped.Subscribe(
      [this](board::Box* box) { ShowSlotBox(box->BoxType(), box->CatSit, box->BoxSit, box); });
}

void PopupSlotBox::Start() {
  AddClickEvent(ButtonUpgrade, [this](platform::GameObject* o) { OnClickEvent(o); });
  AddClickEvent(ButtonClose, [this](platform::GameObject* o) { OnClickEvent(o); });
  if (ButtonUpgradeByDiamonds)
    diamondToken_ = ButtonUpgradeByDiamonds->OnCostDiamondSucceeded.Subscribe([this] { _RewardByUseDiamonds(); });
}

void PopupSlotBox::OnDestroy() {
  board::Box::OnRewardBoxTapped.Unsubscribe(boxTapToken_);
  if (ButtonUpgradeByDiamonds && !ButtonUpgradeByDiamonds->IsDestroyed() && diamondToken_)
    ButtonUpgradeByDiamonds->OnCostDiamondSucceeded.Unsubscribe(diamondToken_);
}

void PopupSlotBox::ShowSlotBox(board::EBoxType boxType, platform::GameObject* targetCatSit,
                               platform::GameObject* targetBoxSit, board::Box* readyBox) {
  // One box at a time: a second box waits until this one has opened.
  if (choosing_) return;
  MoveInScreen();
  const int type = std::clamp(static_cast<int>(boxType), 0, 3);
  BoxType = static_cast<board::EBoxType>(type);
  Stage = scene().buildIndex();
  CanUpgrade = false;
  TargetCatSit = targetCatSit;
  TargetBoxSit = targetBoxSit;
  ReadyBox = readyBox;
  const auto alive = readyBox ? readyBox->AliveToken() : nullptr;
  // A box left unopened comes back with the pets it showed: leaving and tapping again is no
  // second draw.
  const bool drawn = alive && alive == boxAlive_ && *alive;
  boxAlive_ = alive;
  choosing_ = true;
  advertPending_ = false;
  LockChoices(false);
  Spin(!drawn);
}

void PopupSlotBox::Spin(bool draw) {
  SlotPlay = true;
  if (draw) {
    Level = MathLevel(BoxType);
    Level2 = BoxType == board::EBoxType::GoldenGift ? MathGoldenGiftLevelReward(Level) : MathLevelReward(Level);
  }
  SlotActive(true);
  ui::MusicManager::Play(ui::SoundName::SpinStart);
  spin_.Cancel();
  spin_ = After(SpinSeconds, [this] {
    ui::MusicManager::Play(ui::SoundName::SpinStop);
    auto* sprites = board::AllCatSprite::Instance();
    if (ImageCatIcon && sprites) ImageCatIcon->sprite = sprites->GetCatSprite(Level);
    if (ImageCatIcon2 && sprites) ImageCatIcon2->sprite = sprites->GetCatSprite(Level2);
    SlotActive(false);
    SetText(TextAsk, ui::LocaliztionManager::Text(AskTextId));
    CanUpgrade = false;
    SlotPlay = false;
  });
}

void PopupSlotBox::SlotActive(bool spinning) {
  auto& pets = state::PetManager::Instance();
  auto lv = [](int level) { return "Lv." + std::to_string(level); };
  if (spinning) {
    SetText(TextAsk, "");
    SetText(TextCatName, ui::LocaliztionManager::Text(SpinningTextId));
    SetText(TextCatName2, ui::LocaliztionManager::Text(SpinningTextId));
    SetText(TextLevel, "");
    SetText(TextLevel2, "");
  } else {
    SetText(TextAsk, ui::LocaliztionManager::Text(AskTextId));
    SetText(TextCatName, pets.Name(Level, Stage));
    SetText(TextCatName2, pets.Name(Level2, Stage));
    SetText(TextLevel, lv(Level));
    SetText(TextLevel2, lv(Level2));
  }
  SetShown(ButtonClose, !spinning);
  SetShown(ButtonUpgrade, !spinning);
  SetShown(ButtonUpgradeByDiamonds, !spinning);
  SetShown(ImageCatIcon, !spinning);
  SetShown(ImageCatIcon2, !spinning);
  for (auto* reel : {AnimatorImageSlotCat, AnimatorImageSlotCat2}) {
    if (!reel) continue;
    reel->gameObject().SetActive(spinning);
    if (spinning) reel->Play("Spin");
  }
}

void PopupSlotBox::LockChoices(bool locked) {
  for (auto* o : {ButtonClose, ButtonUpgrade})
    if (auto* b = o ? o->GetComponent<platform::Button>() : nullptr) b->interactable = !locked;
  if (ButtonUpgradeByDiamonds && ButtonUpgradeByDiamonds->TheButton)
    ButtonUpgradeByDiamonds->TheButton->interactable = !locked;
}

void PopupSlotBox::OnClickEvent(platform::GameObject* clicked) {
  // Nothing to choose while the reels spin, an advert plays, or once the box has opened.
  if (!clicked || !choosing_ || SlotPlay || advertPending_) return;
  if (clicked == ButtonUpgrade) {
    ui::MusicManager::Play(ui::SoundName::Buttons);
    auto* ads = monetization::AdsManager::Instance();
    if (!ads) return;
    advertPending_ = true;
    LockChoices(true);
    auto alive = AliveToken();
    ads->ShowAds({[this, alive](monetization::AdShowResult r) {
      if (*alive) AfterAdvert(r);
    }});
  } else if (clicked == ButtonClose) {
    CloseSlotBox();
  }
}

void PopupSlotBox::AfterAdvert(monetization::AdShowResult result) {
  if (!advertPending_) return;
  advertPending_ = false;
  LockChoices(false);
  if (result == monetization::AdShowResult::Finished) {
    // Watched to the end: the better pet is the player's, even if the popup went away meanwhile.
    services::OrvAnalytics::SendEventHit("Game", "Click.UpgradeSlotBox.Reward", "Value", 1, false);
    Level = Level2;
    CloseSlotBox();
  } else if (!IsShow()) {
    // The popup went away while the advert played, and nothing was chosen: the box waits.
    Withdraw();
  }
}

void PopupSlotBox::_RewardByUseDiamonds() {
  if (!choosing_ || SlotPlay || advertPending_) return;
  Level = Level2;
  CloseSlotBox();
}

bool PopupSlotBox::BoxStillThere() const { return ReadyBox && boxAlive_ && *boxAlive_ && !ReadyBox->IsDestroyed(); }

void PopupSlotBox::Withdraw() {
  if (!choosing_) return;
  choosing_ = false;
  ReadyBox = nullptr;
  MoveOutScreen();
}

void PopupSlotBox::CloseSlotBox() {
  if (!choosing_) return;
  choosing_ = false;
  MoveOutScreen();
  if (!BoxStillThere()) return;  // nothing to open (the board changed under the popup)
  // The pet, its experience (and any level-up it brings) and the board are one action.
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::OpenBox);
  auto* board = board::CatObjectGroup::InstanceIfExists();
  board::Cat* cat = nullptr;
  platform::Template make = CatPrefab ? CatPrefab : ReadyBox->CatPrefab;
  if (make && TargetCatSit)
    if (auto* obj = make(scene(), TargetCatSit)) cat = obj->GetComponent<board::Cat>();
  if (cat) {
    cat->SetCatData(Level, TargetCatSit, TargetBoxSit);
    platform::Template particle = ParticleOpenBox ? ParticleOpenBox : ReadyBox->ParitcleOpenBox;
    if (particle)
      if (auto* effect = particle(scene(), nullptr)) effect->transform().SetPosition(cat->transform().position());
    if (auto* wallet = economy::GameInfo::Instance()) wallet->DoFlyExp(Level - 1, cat->transform().position());
    // The better pet can be of a level never had: the photo book, the collection's achievement
    // and the shop count it as they count a merged one.
    if (board::Cat::RecordNewLevel(Level)) board::Cat::OnPetMerged.Invoke(Level);
  }
  scene().Destroy(&ReadyBox->gameObject());
  ReadyBox = nullptr;
  boxAlive_ = nullptr;
  if (board) {
    board->SaveGroupState();
    board->CheckNoMoreMove();
  }
  if (auto* pm = ui::Screens::Popups()) pm->ShowRewardPetTips(Level);
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

void PopupSlotBox::Update() {
  // Left without a choice (the back key closes every page): the box stays on the board
  // unopened, as after a restart, once the reels and any advert are done.
  if (choosing_ && !IsShow() && !SlotPlay && !advertPending_) Withdraw();
}

}  // namespace rewards
