#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The app store's purchasing service, as the game needs it: a catalogue registered once, a
// purchase started by product id, the outcome delivered later to a listener, the receipts the
// store holds, and (where the store has it) a restore of earlier purchases. Every callback runs
// on the main thread, from Poll(), never inside the call that caused it.

enum class ProductType { Consumable, NonConsumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

// What the listener tells the store about a delivered purchase: Complete lets the store finish
// the transaction; Pending keeps it open, and the store delivers it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// Whether the player owns a product, as far as the store can tell. Unknown when the store has
// not answered yet, or has lost the history it would need to say "not owned".
enum class Ownership { Owned, NotOwned, Unknown };

const char* InitializationFailureReasonName(InitializationFailureReason r);
const char* PurchaseFailureReasonName(PurchaseFailureReason r);

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // The same product as each store knows it.
  std::string appleId;
  std::string googleId;
};

// A product as the store describes it now.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string receipt;
  std::string transactionID;
  std::string localizedTitle;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseStore {
 public:
  virtual ~IPurchaseStore() = default;

  // Registers the catalogue and the listener; the answer (OnInitialized or OnInitializeFailed)
  // comes from a later Poll, or never when the store cannot be reached. Purchases left
  // unfinished by an earlier run are delivered after OnInitialized.
  virtual void Initialize(IStoreListener* listener, std::vector<ProductDefinition> catalogue) = 0;
  // The listener goes away (its scene ends): nothing is delivered to it any more.
  virtual void Detach(IStoreListener* listener) = 0;
  // Delivers what is due. The app calls it once a frame.
  virtual void Poll() = 0;

  // Null before initialisation and for an id outside the catalogue.
  virtual const StoreProduct* GetProduct(const std::string& id) = 0;
  virtual Ownership OwnershipOf(const std::string& id) = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;

  // Restoring earlier purchases on request: the owned products are delivered again (as
  // ProcessPurchase calls), then `done` is told whether the restore worked.
  virtual bool SupportsRestore() const = 0;
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
  // The platform's name, for log lines.
  virtual std::string PlatformName() const = 0;

  // A store that asks the player to confirm inside the game's window (the simulated one)
  // shows the purchase waiting for an answer here; the window draws it as the store's sheet
  // and passes Buy (true) or Cancel back. Stores with a sheet of their own show nothing.
  struct Confirmation {
    std::string productId;
    std::string title;
    std::string priceString;
  };
  virtual const Confirmation* PendingConfirmation() const { return nullptr; }
  // False when no purchase waits for an answer.
  virtual bool Answer(bool /*buy*/) { return false; }
};

}  // namespace platform
