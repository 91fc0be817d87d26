/*
 * Connects the game to the platform's store: it registers the products, starts purchases, grants
 * what was bought and brings the box and speed upgrades in line with the store's receipts.
 * Purchases, whether new, restored or delivered again, come in through ProcessPurchase; Grant
 * applies them once per transaction, and the store hears Complete only when the save is on disk.
 * CheckProduct works from ownership instead, after the tutorial and after each restore. store_ is
 * set when start-up is requested, m_StoreController only once it succeeded.
 */
#include "monetization/PurchaserManager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/PlayerAction.h"
#include "monetization/IAPConsumableButton.h"
#include "monetization/IAP_PurchaseDiamonds.h"
#include "monetization/StoreText.h"
#include "platform/Log.h"
#include "platform/RemoteSettings.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/Screens.h"
#include "ui/kit/UIIcons.h"

namespace monetization {
namespace {

using state::PlayerPrefsManager;

// Kept with the save: the granted purchases travel with what they granted.
constexpr const char* kGrantedKey = "GrantedPurchases";
// Enough to recognise any purchase the store can still deliver again; the oldest go first.
constexpr std::size_t kGrantedKept = 200;

// Remote settings may replace a product id, and the id built into the game is used otherwise.
std::string Setting(const std::string& key, const std::string& def) {
  return platform::RemoteSettings::GetString(key, def);
}

std::string Lower(std::string s) {
  // The character goes in as unsigned, because std::tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The build index of the active scene serves as the stage number.
int ActiveStage() { return platform::SceneManager::ActiveBuildIndex(); }

std::string Loc(std::uint32_t id) { return ui::LocaliztionManager::Text(id); }

void ShowError(std::uint32_t title, const std::string& text) {
  auto* pm = ui::Screens::Popups();
  if (pm) pm->ShowTips(ui::UIIcons::Instance()->ErrorInfoIcon, Loc(title), text, nullptr);
}

void CloseLoading() {
  if (auto* pm = ui::Screens::Popups()) pm->CloseLoading();
}

// The level in a box or speed product id of stage 1, or 0.
int LevelOf(const std::string& id, std::string (*idOf)(int), int levels) {
  // Levels count from 1, which leaves 0 free to mean no match and lets callers test the result
  // directly. The ids compared carry no stage suffix, so one ending in the extra "b" of another
  // stage gives 0.
  for (int level = 1; level <= levels; ++level)
    if (id == idOf(level)) return level;
  return 0;
}

}  // namespace

// ---- Catalogue ----

std::string PurchaserManager::kProductIDBox(int level) {
  // A level outside the range gives an empty id. Level 3 looks up "ProductIdBox3" and falls back
  // to the built-in id ending in "ccbox3".
  if (level < 1 || level > BoxLevels) return {};
  const std::string n = std::to_string(level);
  return Setting("ProductIdBox" + n, "com.Orrindale.ccbox" + n);
}

std::string PurchaserManager::kProductIDSpeed(int level) {
  if (level < 1 || level > SpeedLevels) return {};
  const std::string n = std::to_string(level);
  return Setting("ProductIdSpeed" + n, "com.Orrindale.ccspeed" + n);
}

std::string PurchaserManager::kProductIDDiamond(int amount) {
  // Only the listed pack sizes have a product; other amounts give an empty id.
  if (std::find(DiamondPacks.begin(), DiamondPacks.end(), amount) == DiamondPacks.end()) return {};
  const std::string n = std::to_string(amount);
  return Setting("ProductIdDiamond" + n, "com.Orrindale.Diamond" + n);
}

std::string PurchaserManager::kProductIDVIP1() { return Setting("ProductIdVIP1", "com.Orrindale.PelloHaven.VIP1"); }
std::string PurchaserManager::kProductIDVIP2() { return Setting("ProductIdVIP2", "com.Orrindale.PelloHaven.VIP2"); }

// Stage 1 uses the plain id and every other stage adds a "b": level 3 ends in "ccbox3" on stage 1
// and "ccbox3b" on stage 2. An empty id stays empty, so a bad level never turns into the product
// "b".
std::string PurchaserManager::BoxProductId(int level, int stage) {
  const std::string id = kProductIDBox(level);
  return id.empty() || stage == 1 ? id : id + "b";
}

std::string PurchaserManager::SpeedProductId(int level, int stage) {
  const std::string id = kProductIDSpeed(level);
  return id.empty() || stage == 1 ? id : id + "b";
}

// ---- Life ----

void PurchaserManager::Awake() {
  SetInstance(this);
  _VIPExpiredTime = platform::Services::Clock().UtcNow();
  if (!m_StoreController) InitializePurchasing();
}

void PurchaserManager::Update() {
  if (store_) store_->Poll();
  // Once per run, after the tutorial: the store's receipts decide the upgrades.
  if (!checkedAfterStart_ && IsInitialized() && PlayerPrefsManager::IsFinishTutorial()) {
    // Set before the check, so it runs once however it turns out.
    checkedAfterStart_ = true;
    CheckProduct();
  }
}

void PurchaserManager::OnDestroy() {
  // The store holds a pointer to this object as its listener and must let go of it before the
  // object is gone.
  if (store_) store_->Detach(this);
  store_ = nullptr;
  m_StoreController = nullptr;
}

void PurchaserManager::InitializePurchasing() {
  if (IsInitialized()) return;
  // Kept apart from m_StoreController, so that Update can poll the store while it is still
  // starting.
  store_ = platform::Services::Get<platform::IPurchaseStore>();
  if (!store_) {
    platform::Log::Warning("No store service: purchases are not available in this run.");
    return;
  }
  std::vector<platform::ProductDefinition> catalogue;
  auto add = [&](const std::string& id, platform::ProductType type) { catalogue.push_back({id, type, id, Lower(id)}); };
  // Upgrades are non-consumable: the store remembers them and can restore them. Diamond packs are
  // consumable, so they can be bought again and again.
  for (int level = 1; level <= BoxLevels; ++level) add(kProductIDBox(level), platform::ProductType::NonConsumable);
  for (int level = 1; level <= SpeedLevels; ++level) add(kProductIDSpeed(level), platform::ProductType::NonConsumable);
  for (int amount : DiamondPacks) add(kProductIDDiamond(amount), platform::ProductType::Consumable);
  store_->Initialize(this, std::move(catalogue));
}

void PurchaserManager::OnInitialized() {
  platform::Log::Info("OnInitialized: PASS");
  // Must come before the restore, which refuses to run while the store does not count as
  // initialized.
  m_StoreController = store_;
  RestorePurchases();
  // Buttons enabled before this point showed the fallback price and now get the store's texts.
  for (auto* b : activeButtons) b->UpdateText();
}

void PurchaserManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  platform::Log::Error("OnInitializeFailed InitializationFailureReason:{}",
                       platform::InitializationFailureReasonName(reason));
}

// ---- Buying ----

void PurchaserManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    platform::Log::Info("BuyProductID FAIL. Not initialized.");
    // The tapped button has already opened the loading popup, and no store answer will come to
    // close it.
    CloseLoading();
    ShowError(TextNetworkError, Loc(TextNetworkErrorDetail));
    return;
  }
  const platform::StoreProduct* product = m_StoreController->GetProduct(productId);
  if (!product || !product->availableToPurchase) {
    platform::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  platform::Log::Info("Purchasing product asychronously: '{0}'", product->id);
  // Only starts the purchase. The outcome arrives later, through ProcessPurchase or
  // OnPurchaseFailed.
  m_StoreController->InitiatePurchase(product->id);
}

// Replaces the callback of an earlier ask. Grant runs it after raising the box level, and only if
// no button or listener has taken the product. Outside stage 1, or with a level out of range, no
// purchase is started.
void PurchaserManager::BuyUpgradeBuilding(int level, std::function<void()> callback) {
  BuyUpgradeBuildingAfterDo = std::move(callback);
  if (ActiveStage() == 1 && level >= 1 && level <= BoxLevels) BuyProductID(kProductIDBox(level));
}

// The same for spawn speed, with its own callback, so the two kinds of upgrade do not overwrite
// each other's.
void PurchaserManager::BuySpawnTime(int level, std::function<void()> callback) {
  BuyReduceSpawnTimeAfterDo = std::move(callback);
  if (ActiveStage() == 1 && level >= 1 && level <= SpeedLevels) BuyProductID(kProductIDSpeed(level));
}

platform::PurchaseProcessingResult PurchaserManager::ProcessPurchase(const platform::StoreProduct& product) {
  // Grant has to return before the save is asked to be durable, because the action that holds its
  // changes together ends there.
  const platform::PurchaseProcessingResult result = Grant(product);
  // The store forgets a purchase it hears is complete: the grant must be on the disk itself by
  // then, or a power cut could keep the receipt finished and lose what it paid for. When that
  // cannot be said, the store keeps the purchase open and delivers it again at the next start
  // (where the record of the grant, if it did reach the disk, keeps it from paying twice).
  if (result == platform::PurchaseProcessingResult::Complete && !platform::Services::Store().MakeDurable()) {
    platform::Log::Warning(
        "ProcessPurchase: '{0}' is granted but the save cannot confirm it is on disk; the store "
        "keeps the purchase open.",
        product.id);
    return platform::PurchaseProcessingResult::Pending;
  }
  return result;
}

platform::PurchaseProcessingResult PurchaserManager::Grant(const platform::StoreProduct& product) {
  // Everything the purchase grants, the record that it was granted and the interstitials
  // switched off reach the save together.
  economy::PlayerAction action;
  if (_isRestoreIAP) {
    // Granted before or not, the player owns it: the restore names it.
    const std::string name = ProductName(product);
    if (std::find(restored_.begin(), restored_.end(), name) == restored_.end()) restored_.push_back(name);
  }
  // Tested before anything is granted, so a purchase the store delivers again pays nothing more. A
  // product without a transaction id cannot be recognised and goes on to be granted.
  if (!product.transactionID.empty() && WasGranted(product.transactionID)) {
    platform::Log::Info("ProcessPurchase: '{0}' (transaction {1}) was granted before; confirming it again.", product.id,
                        product.transactionID);
    CloseLoading();
    // Complete again, so the caller makes the save durable and the store can finally close the
    // purchase.
    return platform::PurchaseProcessingResult::Complete;
  }
  // Restored purchases were paid for earlier, and counting them again would inflate the purchase
  // events.
  if (!_isRestoreIAP) {
    services::OrvAnalytics::ProcessPurchase(product);
  } else {
    platform::Log::Info("================================================================");
    platform::Log::Info("||           Restore Purchase, ignore to track IAP event      ||");
    platform::Log::Info("================================================================");
  }
  // The common end of every granting path. It runs while the action above is still open, so the
  // record of the transaction is saved with the grant and not after it.
  auto finish = [&] {
    if (!product.transactionID.empty()) RememberGranted(product.transactionID);
    PlayerPrefsManager::SetIsNoInterstitialAds(true);
    return platform::PurchaseProcessingResult::Complete;
  };

  // Loops over a copy, because a handler can enable or disable buttons and so change activeButtons
  // during the loop.
  for (auto* b : std::vector<IAPConsumableButton*>(activeButtons))
    if (b->productId == product.id) {
      // Only the first button with this product is asked. With two buttons for one diamond pack,
      // asking both would add the diamonds twice.
      if (b->ProcessPurchase(product) == platform::PurchaseProcessingResult::Complete) return finish();
      break;
    }
  // Listeners come next, and the first one to answer Complete ends the search.
  for (auto* l : std::vector<platform::IStoreListener*>(activeListeners))
    if (l->ProcessPurchase(product) == platform::PurchaseProcessingResult::Complete) {
      CloseLoading();
      return finish();
    }

  // Nobody claimed the product, so its id decides: a box, then a speed, then a diamond pack. The
  // callback runs after the upgrade is applied and can rely on the new values.
  if (int box = LevelOf(product.id, &kProductIDBox, BoxLevels)) {
    platform::Log::Info("ProcessPurchase: PASS. Product: '{0}'", product.id);
    ApplyBoxLevel(box);
    if (BuyUpgradeBuildingAfterDo) BuyUpgradeBuildingAfterDo();
  } else if (int speed = LevelOf(product.id, &kProductIDSpeed, SpeedLevels)) {
    platform::Log::Info("ProcessPurchase: PASS. Product: '{0}'", product.id);
    ApplySpawnSpeed(speed);
    if (BuyReduceSpawnTimeAfterDo) BuyReduceSpawnTimeAfterDo();
  } else if (!IAP_PurchaseDiamonds::OnPurchase(product)) {
    platform::Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id);
  }
  return finish();
}

void PurchaserManager::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
  // The store may have no title for the product, and the id then stands in for it.
  const std::string title = product.localizedTitle.empty() ? product.id : product.localizedTitle;
  const char* why = platform::PurchaseFailureReasonName(reason);
  platform::Log::Error("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", title, why);
  CloseLoading();
  // The player's own cancel is no failure to tell them about: the sheet just closes. A declined
  // payment, a product the store cannot sell and a purchase still pending are news to them.
  if (reason != platform::PurchaseFailureReason::UserCancelled)
    ShowError(TextPurchaseFailed, FillText(Loc(TextPurchaseFailedDetail), {title, why}));
  bool handled = false;
  // Unlike a grant, a failure goes to every button with this product and to every listener, since
  // hearing it twice pays nothing out.
  for (auto* b : std::vector<IAPConsumableButton*>(activeButtons))
    if (b->productId == product.id) {
      b->OnPurchaseFailed(product, reason);
      handled = true;
    }
  for (auto* l : std::vector<platform::IStoreListener*>(activeListeners)) {
    l->OnPurchaseFailed(product, reason);
    handled = true;
  }
  if (!handled)
    platform::Log::Error(
        "Failed purchase not correctly handled for product \"{}\". Add an active IAPButton to handle this failure, or "
        "add an IAPListener to receive any unhandled purchase failures.",
        product.id);
}

// ---- Restoring ----

void PurchaserManager::RestorePurchases(std::function<void(const RestoreAnswer&)> answered) {
  // Holds the callback by reference, so it may only be used before the callback is moved into the
  // queue below.
  auto unavailable = [&answered] {
    if (answered) answered(RestoreAnswer{false, {}});
  };
  if (!IsInitialized()) {
    platform::Log::Info("RestorePurchases FAIL. Not initialized.");
    return unavailable();
  }
  if (!m_StoreController->SupportsRestore()) {
    platform::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                        m_StoreController->PlatformName());
    return unavailable();
  }
  // Queued before the test for a running restore, so a second ask during the first gets the same
  // answer without starting another.
  if (answered) restoreAnswers_.push_back(std::move(answered));
  if (_isRestoreIAP) return;  // the one under way answers this ask as well
  platform::Log::Info("RestorePurchases started ...");
  // Raised before the store is asked, since purchases can arrive from then on. Grant reads the
  // flag to collect their names and to leave analytics out.
  _isRestoreIAP = true;
  restored_.clear();
  m_StoreController->RestoreTransactions([this](bool ok) {
    platform::Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                        ok ? "True" : "False");
    // During the first-run tutorial the board is the lesson's; the check after it does this.
    if (PlayerPrefsManager::IsFinishTutorial()) CheckProduct();
    // Lowered before the answers go out, so a callback may ask for another restore.
    _isRestoreIAP = false;
    // A failed restore names nothing, even if some purchases had arrived before it failed.
    const RestoreAnswer answer{ok, ok ? std::move(restored_) : std::vector<std::string>{}};
    restored_.clear();
    // The queue is swapped for an empty one first: an ask made inside a callback joins the next
    // restore and does not change the list being walked.
    for (auto& tell : std::exchange(restoreAnswers_, {})) tell(answer);
  });
}

// Upgrades are named from the game's own texts with their level filled in, other products by the
// store's title, or by their id when there is none.
std::string PurchaserManager::ProductName(const platform::StoreProduct& product) {
  if (int box = LevelOf(product.id, &kProductIDBox, BoxLevels))
    return FillText(Loc(TextBoxUpgradeName), {std::to_string(box)});
  if (int speed = LevelOf(product.id, &kProductIDSpeed, SpeedLevels))
    return FillText(Loc(TextBoxSpeedName), {std::to_string(speed)});
  return product.localizedTitle.empty() ? product.id : product.localizedTitle;
}

bool PurchaserManager::ProductHasReceipt(const std::string& productId) {
  const platform::StoreProduct* p = GetProduct(productId);
  return p && p->hasReceipt;
}

std::string PurchaserManager::ProductPrice(const std::string& productId) {
  const platform::StoreProduct* p = GetProduct(productId);
  return p ? p->localizedPriceString : Loc(TextBuy);
}

// Null before the store has started, as well as for an id the store does not know. The receipt and
// price lookups above turn that into no receipt and the plain buy text.
const platform::StoreProduct* PurchaserManager::GetProduct(const std::string& productId) {
  return IsInitialized() ? m_StoreController->GetProduct(productId) : nullptr;
}

// Asks the store about each upgrade of the active stage and corrects the saved box level and spawn
// time. It can also take upgrades back, which is why a level the store cannot answer for is kept
// apart from one that is not owned.
void PurchaserManager::CheckProduct() {
  if (!IsInitialized()) return;
  // The box level, the best level and the raised pets change together.
  economy::PlayerAction action;
  platform::Log::Info("___________ Check IAP ___________");
  bool haveBuyBox = false, haveBuySpeed = false;
  receiptBoxLevel_ = 0;
  receiptSpawnTime_ = 0;
  boxUnknown_ = speedUnknown_ = false;
  const int stage = ActiveStage();
  // Goes upwards, so the last owned level wins: with boxes 1 and 3 owned, receiptBoxLevel_ becomes
  // 2 and then 4. Speed levels are asked in the same loop, so there must not be more of them than
  // box levels.
  for (int level = 1; level <= BoxLevels; ++level) SetBuildingAndSpeed(stage, level, haveBuyBox, haveBuySpeed);

  // The highest box owned and the fastest speed owned win. Without any, the upgrades go back to
  // where a new player starts, but only on the store's word that nothing is owned.
  const int minLevel = haveBuyBox ? receiptBoxLevel_ : 1;
  const int current = PlayerPrefsManager::MinLevel();
  // A higher level is applied at once, a lower one only when every box had a definite answer. With
  // 4 saved and nothing owned the level falls back to 1, but a single unknown box leaves it at 4.
  if (minLevel > current || (minLevel < current && !boxUnknown_)) RaiseMinLevel(minLevel, stage);
  const int spawnTime = haveBuySpeed ? receiptSpawnTime_ : 10;
  const int now = PlayerPrefsManager::SpawnTime();
  // A smaller time is faster. An owned faster speed is applied even if other answers are missing,
  // while a slower time, including the starting 10, needs a definite answer for every speed.
  if ((spawnTime < now && haveBuySpeed) || (spawnTime != now && !speedUnknown_))
    PlayerPrefsManager::SetSpawnTime(spawnTime);
}

void PurchaserManager::SetBuildingAndSpeed(int stage, int level, bool& haveBuyBox, bool& haveBuySpeed) {
  switch (m_StoreController->OwnershipOf(BoxProductId(level, stage))) {
    case platform::Ownership::Owned:
      // Box product n makes boxes start at level n + 1, as level 1 is what a player has without
      // buying.
      receiptBoxLevel_ = level + 1;
      haveBuyBox = true;
      platform::Log::Info("______________ Restore box level:{0} testLv:{1}", receiptBoxLevel_, level);
      break;
    // One unknown level is enough to block lowering, because it might be the very one that was
    // bought.
    case platform::Ownership::Unknown: boxUnknown_ = true; break;
    case platform::Ownership::NotOwned: break;
  }
  if (level <= SpeedLevels) {
    switch (m_StoreController->OwnershipOf(SpeedProductId(level, stage))) {
      case platform::Ownership::Owned:
        // The table starts at index 0 for speed level 1.
        receiptSpawnTime_ = SpeedSpawnTimes[static_cast<std::size_t>(level - 1)];
        haveBuySpeed = true;
        break;
      case platform::Ownership::Unknown: speedUnknown_ = true; break;
      case platform::Ownership::NotOwned: break;
    }
  }
  if (haveBuySpeed)
    platform::Log::Info("______________ Restore spawn spped spawnTime:{0} testLv:{1}", receiptSpawnTime_, level);
}

// Also used by CheckProduct to lower the level; the best level reached and the pets on the board
// are then left as they are.
void PurchaserManager::RaiseMinLevel(int minLevel, int stage) {
  PlayerPrefsManager::SetMinLevel(minLevel);
  // The best level may never be below the level boxes start at. With a best of 3 and a new minimum
  // of 5, the best becomes 5 and the shop state is set with true, while a new minimum of 4 would
  // pass false.
  if (PlayerPrefsManager::MaxLevel() < minLevel) {
    PlayerPrefsManager::SetMaxLevel(minLevel);
    if (auto* hud = ui::Screens::Hud()) hud->ChangeShopState(minLevel > 4);
  }
  // Comes after the new level is stored, because the upgrade reads it back from there.
  UpgradeBuildingInGame(stage);
}

// Brings pets and unopened boxes on the board up to the stored minimum level. Anything already at
// or above it is untouched, and so is the board when another stage is active.
void PurchaserManager::UpgradeBuildingInGame(int stage) {
  if (stage != ActiveStage()) return;
  auto* board = board::CatObjectGroup::InstanceIfExists();
  if (!board) return;
  const int minLevel = PlayerPrefsManager::MinLevel();
  bool changed = false;
  for (auto* stand : board->CatStandList) {
    // A stand is checked for a pet first and for a box only when it has none.
    if (auto* cat = board::CatObjectGroup::CatOn(stand)) {
      if (cat->Level() < minLevel) {
        cat->IAPUpgradeCat();
        changed = true;
      }
    } else if (auto* box = board::CatObjectGroup::BoxOn(stand); box && box->SpawnLevel < minLevel) {
      box->IAPUpgradeLevel();
      changed = true;
    }
  }
  // With nothing raised, the earnings need no new count and the board no saving.
  if (!changed) return;
  // The raised pets earn, and are kept, from now on.
  board->CheckEarn();
  board->SaveGroupState();
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

void PurchaserManager::ApplyBoxLevel(int level) {
  // The first-run lesson keeps its own pets; the check after it applies the receipt.
  if (!PlayerPrefsManager::IsFinishTutorial()) return;
  // Only ever raises: buying box 2 while the minimum is already 4 changes nothing, whereas from 1
  // it goes to 3.
  if (PlayerPrefsManager::MinLevel() < level + 1) RaiseMinLevel(level + 1, ActiveStage());
}

void PurchaserManager::ApplySpawnSpeed(int level) {
  if (!PlayerPrefsManager::IsFinishTutorial()) return;
  // The level must lie between 1 and SpeedLevels. The caller gets it from LevelOf and has ruled
  // out 0.
  const int spawnTime = SpeedSpawnTimes[static_cast<std::size_t>(level - 1)];
  // Only a shorter time is stored, so a slower speed delivered late cannot undo a faster one.
  if (PlayerPrefsManager::SpawnTime() > spawnTime) PlayerPrefsManager::SetSpawnTime(spawnTime);
}

// ---- Lists ----

void PurchaserManager::AddButton(IAPConsumableButton* button) {
  // A button listed twice would hear each failure twice.
  if (std::find(activeButtons.begin(), activeButtons.end(), button) == activeButtons.end())
    activeButtons.push_back(button);
}
void PurchaserManager::RemoveButton(IAPConsumableButton* button) {
  // A button that is not on the list is simply not found, so removing it twice does no harm.
  activeButtons.erase(std::remove(activeButtons.begin(), activeButtons.end(), button), activeButtons.end());
}
void PurchaserManager::AddListener(platform::IStoreListener* listener) {
  if (std::find(activeListeners.begin(), activeListeners.end(), listener) == activeListeners.end())
    activeListeners.push_back(listener);
}
void PurchaserManager::RemoveListener(platform::IStoreListener* listener) {
  activeListeners.erase(std::remove(activeListeners.begin(), activeListeners.end(), listener), activeListeners.end());
}

int PurchaserManager::VIPDaysLeft() const {
  return static_cast<int>((_VIPExpiredTime - PlayerPrefsManager::VIPToday()).Days());
}

// ---- Granted transactions ----

std::vector<std::string> PurchaserManager::GrantedTransactions() {
  const std::string text = platform::Services::Store().GetString(kGrantedKey, "");
  std::vector<std::string> ids;
  // Parsing without exceptions: text that is not valid JSON gives an empty list instead of
  // stopping the purchase.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_object() && j.contains("Ids") && j["Ids"].is_array())
    for (const auto& e : j["Ids"])
      if (e.is_string()) ids.push_back(e.get<std::string>());
  return ids;
}

bool PurchaserManager::WasGranted(const std::string& transactionId) {
  auto ids = GrantedTransactions();
  return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PurchaserManager::RememberGranted(const std::string& transactionId) {
  auto ids = GrantedTransactions();
  // The newest goes to the end, so the front holds the oldest. Duplicates are not looked for,
  // because Grant has already turned away known transactions.
  ids.push_back(transactionId);
  // With 201 ids the first is erased and 200 remain.
  if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
  platform::Services::Store().SetString(kGrantedKey, nlohmann::json{{"Ids", ids}}.dump());
}

}  // namespace monetization
