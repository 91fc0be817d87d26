#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PurchaseStore.h"

namespace platform {

// A store that behaves like a phone's: it answers the catalogue a frame later, asks the player
// to confirm each purchase on a sheet (product, price, Buy / Cancel), takes the payment,
// delivers the purchase, and keeps its receipts itself, in a file of its own beside the save.
// What a confirmed purchase turns into is a setting (the outcome), so every path of a real
// store can be played and scripted:
//
//   ok           paid and delivered now
//   pending      paid, delivered at the next start (a purchase interrupted by the app closing)
//   declined     the payment is declined
//   unavailable  the store cannot sell right now
//   cancel       the player cancels
//   ask          the sheet waits for the player (the window's default)
//
// Receipts file: one JSON object, written whole to a temporary file, flushed to disk and
// renamed over the old one, so a kill at any moment leaves the old or the new file. A file that
// cannot be read is moved aside under a dated name and the store starts empty; from then on it
// no longer claims to know that the player owns nothing (Ownership::Unknown), because the
// history it would need went with the damaged file.
class SimPurchaseStore : public IPurchaseStore {
 public:
  enum class Outcome { Ask, Ok, Cancel, Declined, Unavailable, Pending };
  enum class InitMode { Ok, Failed, Silent };

  struct Settings {
    Outcome outcome = Outcome::Ok;
    // Silent: the store is never reached (offline, no account): no answer at all.
    InitMode init = InitMode::Ok;
    // Off: the game's "Complete" never reaches the store, as when the app is killed between
    // granting a purchase and the store hearing of it; the purchase is delivered again at the
    // next start.
    bool finishTransactions = true;
    // Off: the store answers a restore with failure and delivers nothing (the account cannot
    // be reached).
    bool restoreSucceeds = true;
    // A player is at the sheet (the window): confirmations wait for Buy or Cancel whatever
    // the outcome.
    bool waitForPlayer = false;
  };

  // How a product is listed in the store (title and price shown to the player).
  struct Listing {
    std::string title;
    std::string priceString;
    double price = 0;
    std::string currency = "USD";
  };

  struct Transaction {
    std::string id;
    std::string productId;
    ProductType type = ProductType::Consumable;
    // Delivered and acknowledged by the game.
    bool finished = false;
    std::string time;
  };

  // An empty path keeps the receipts in memory only.
  explicit SimPurchaseStore(std::string receiptsPath = {});

  static std::optional<Outcome> ParseOutcome(const std::string& text);
  static std::optional<InitMode> ParseInitMode(const std::string& text);
  static const char* OutcomeName(Outcome o);

  // Reads settings from a JSON file ({"outcome": "...", "init": "...", "finish": true}); a
  // missing file changes nothing, a bad one is named in one warning and ignored.
  void LoadSettings(const std::string& path);
  Settings& settings() { return settings_; }
  void SetListing(const std::string& productId, Listing listing) { listings_[productId] = std::move(listing); }

  // The purchase waiting for the player's answer, if any.
  const Confirmation* PendingConfirmation() const override { return confirmation_ ? &*confirmation_ : nullptr; }
  // Buy (true) or Cancel (false) on the sheet; false when no sheet is open.
  bool Answer(bool buy) override;

  const std::vector<Transaction>& Transactions() const { return transactions_; }
  bool Initialized() const { return initialized_; }
  bool HistoryComplete() const { return historyComplete_; }
  const std::string& ReceiptsPath() const { return path_; }

  // IPurchaseStore
  void Initialize(IStoreListener* listener, std::vector<ProductDefinition> catalogue) override;
  void Detach(IStoreListener* listener) override;
  void Poll() override;
  const StoreProduct* GetProduct(const std::string& id) override;
  Ownership OwnershipOf(const std::string& id) override;
  void InitiatePurchase(const std::string& id) override;
  bool SupportsRestore() const override { return true; }
  void RestoreTransactions(std::function<void(bool)> done) override;
  std::string PlatformName() const override { return "Desktop"; }

 private:
  const ProductDefinition* Find(const std::string& id) const;
  StoreProduct Describe(const ProductDefinition& def) const;
  const Transaction* LatestOf(const std::string& productId) const;
  void Later(std::function<void()> fn);
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  void Deliver(std::size_t index);
  void Confirmed(const std::string& productId);
  std::string NextTransactionId();

  void Load();
  void Save();

  std::string path_;
  Settings settings_;
  std::map<std::string, Listing> listings_;
  std::vector<ProductDefinition> catalogue_;
  std::map<std::string, StoreProduct> described_;
  IStoreListener* listener_ = nullptr;
  bool initialized_ = false;
  // Bumped by every Initialize and Detach: work queued for an earlier listener is dropped.
  std::uint64_t session_ = 0;
  std::deque<std::pair<std::uint64_t, std::function<void()>>> due_;
  std::optional<Confirmation> confirmation_;
  bool autoAnswerQueued_ = false;

  std::vector<Transaction> transactions_;
  bool historyComplete_ = true;
  std::string generation_;
  std::uint64_t sequence_ = 0;
  bool saveFailed_ = false;
};

}  // namespace platform
