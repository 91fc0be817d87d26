#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/DateTime.h"
#include "platform/PurchaseStore.h"

namespace monetization {

class IAPConsumableButton;

// The one component that talks to the store: it registers the catalogue, starts purchases,
// hears the store's answers, hands each purchase to whoever asked for it, and re-derives the
// box level and the spawn speed from the store's receipts.
//
// Product ids are settings (remote configuration) whose defaults are the store's ids. Every
// purchase is granted once: the transaction ids already granted are kept in the save, in the
// same store transaction as what they granted, so a purchase the store delivers again (it was
// not acknowledged before the app stopped, or it is restored) is only acknowledged again.
class PurchaserManager : public foundation::SingletonMono<PurchaserManager>, public platform::IStoreListener {
 public:
  static constexpr int BoxLevels = 9;
  static constexpr int SpeedLevels = 3;
  static constexpr std::array<int, 6> DiamondPacks{30, 180, 420, 960, 2550, 5700};
  // The spawn time each speed upgrade gives (speed 1, 2, 3).
  static constexpr std::array<int, 3> SpeedSpawnTimes{5, 3, 1};

  // The product ids of the catalogue. Box and speed take 1..9 and 1..3; diamonds take a pack
  // size from DiamondPacks. Out of range: an empty id.
  static std::string kProductIDBox(int level);
  static std::string kProductIDSpeed(int level);
  static std::string kProductIDDiamond(int amount);
  static std::string kProductIDVIP1();
  static std::string kProductIDVIP2();
  // The upgrade ids as another stage would build them: the stage-1 id, plus "b" elsewhere.
  static std::string BoxProductId(int level, int stage);
  static std::string SpeedProductId(int level, int stage);

  // What a purchase does once the store has delivered it (a shop::BuyAfterDo, which lives a
  // floor above the store).
  std::function<void()> BuyReduceSpawnTimeAfterDo;
  std::function<void()> BuyUpgradeBuildingAfterDo;
  std::function<void()> BuyGameCoins10CatAfterDo;  // never set: no product of the game uses it
  // The store, once it has answered that it is ready.
  platform::IPurchaseStore* m_StoreController = nullptr;
  std::vector<IAPConsumableButton*> activeButtons;
  std::vector<platform::IStoreListener*> activeListeners;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController != nullptr; }
  void BuyProductID(const std::string& productId);
  void BuyUpgradeBuilding(int level, std::function<void()> callback);
  void BuySpawnTime(int level, std::function<void()> callback);
  // What a restore came to, for the player: the names of the upgrades the store delivered
  // again (none: there was nothing to restore), or that the store could not restore at all.
  struct RestoreAnswer {
    bool available = true;
    std::vector<std::string> restored;
  };
  // Asks the store for earlier purchases (where it can restore them) and then re-derives the
  // upgrades from its receipts. The options popup's restore button calls it, and hears the
  // answer once the store has given it; a restore already running answers it too.
  void RestorePurchases(std::function<void(const RestoreAnswer&)> answered = {});
  // A product as the player knows it: "Box Upgrade 3" rather than the store's id.
  static std::string ProductName(const platform::StoreProduct& product);
  bool ProductHasReceipt(const std::string& productId);
  // The store's price text; "Buy" until the store knows the product.
  std::string ProductPrice(const std::string& productId);
  const platform::StoreProduct* GetProduct(const std::string& productId);

  // The receipt-based restore. Only a store that has answered, and says outright that a
  // product is not owned, can lower the box level or the spawn speed; a store that does not
  // know leaves them as they are.
  void CheckProduct();
  void SetBuildingAndSpeed(int stage, int level, bool& haveBuyBox, bool& haveBuySpeed);
  void UpgradeBuildingInGame(int stage);

  void AddButton(IAPConsumableButton* button);
  void RemoveButton(IAPConsumableButton* button);
  void AddListener(platform::IStoreListener* listener);
  void RemoveListener(platform::IStoreListener* listener);

  // platform::IStoreListener
  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;

  // The VIP products are declared but never sold: nothing makes the player a VIP.
  static bool IsVIP() { return false; }
  static bool IsVIPExpired() { return false; }
  static bool IsVIPCanceled() { return false; }
  static bool IsVIPAutoRenew() { return false; }
  platform::DateTime VIPEndTime() const { return _VIPExpiredTime; }
  int VIPDaysLeft() const;

  // The transaction ids already granted, oldest first (kept in the save).
  static std::vector<std::string> GrantedTransactions();

 private:
  // Grants the purchase (once per transaction) as one action.
  platform::PurchaseProcessingResult Grant(const platform::StoreProduct& product);
  // What a delivered upgrade gives, applied so that delivering it twice gives it once: the
  // box level and the spawn speed only ever move to what the product stands for.
  void ApplyBoxLevel(int level);
  void ApplySpawnSpeed(int level);
  void RaiseMinLevel(int minLevel, int stage);
  static bool WasGranted(const std::string& transactionId);
  static void RememberGranted(const std::string& transactionId);

  platform::IPurchaseStore* store_ = nullptr;
  bool _isRestoreIAP = false;
  // Of the restore running: what it delivered, and who waits for its answer.
  std::vector<std::string> restored_;
  std::vector<std::function<void(const RestoreAnswer&)>> restoreAnswers_;
  bool checkedAfterStart_ = false;
  platform::DateTime _VIPExpiredTime;
  // Filled by SetBuildingAndSpeed during one CheckProduct.
  int receiptBoxLevel_ = 0;
  int receiptSpawnTime_ = 0;
  bool boxUnknown_ = false;
  bool speedUnknown_ = false;
};

}  // namespace monetization
