/*
 * Plays a phone's store from a block of settings and a list of transactions kept in a JSON file.
 * Purchase results are not reported inside the game's call: they are queued in `due_`, and Poll()
 * runs them in order. A purchase goes from InitiatePurchase(), which opens the sheet, through
 * Answer() and Confirmed(), which saves the receipt, to Deliver(), which marks it finished once
 * the listener says Complete. Initialize() must be called, and its queued step polled, before
 * anything can be bought. Initialize() and Detach() each start a new session, which cancels queued
 * work.
 */
#include "platform/sim/SimPurchaseStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// True for a folder as much as for a file, so DamagedName() steps around both.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string Now() { return Services::Clock().UtcNow().ToIso8601(); }

std::string NewGeneration() {
  // Only tells this receipts file apart from earlier ones, so that a store started afresh
  // never hands out a transaction id the game has already seen.
  std::random_device rd;
  // Padded to eight hex digits: a draw of 255 gives "000000ff".
  return fmt::format("{:08x}", rd());
}

const char* TypeName(ProductType t) { return t == ProductType::Consumable ? "consumable" : "nonconsumable"; }

// Picks a free name for a damaged receipts file, because rename() would replace an earlier one.
// The time stops at seconds, so a second file in the same second gets "-2" and a third "-3".
std::string DamagedName(const std::string& path) {
  const DateTime now = Services::Clock().UtcNow();
  const std::string base = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path, now.Year(), now.Month(),
                                       now.Day(), now.Hour(), now.Minute(), now.Second());
  std::string name = base;
  for (int n = 2; Exists(name); ++n) name = fmt::format("{}-{}", base, n);
  return name;
}

}  // namespace

SimPurchaseStore::SimPurchaseStore(std::string receiptsPath) : path_(std::move(receiptsPath)) { Load(); }

// The match is exact: "OK" gives nullopt, which LoadSettings() reports as a bad value.
std::optional<SimPurchaseStore::Outcome> SimPurchaseStore::ParseOutcome(const std::string& text) {
  static const std::map<std::string, Outcome> names{{"ask", Outcome::Ask},
                                                    {"ok", Outcome::Ok},
                                                    {"cancel", Outcome::Cancel},
                                                    {"declined", Outcome::Declined},
                                                    {"unavailable", Outcome::Unavailable},
                                                    {"pending", Outcome::Pending}};
  auto it = names.find(text);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

std::optional<SimPurchaseStore::InitMode> SimPurchaseStore::ParseInitMode(const std::string& text) {
  if (text == "ok") return InitMode::Ok;
  if (text == "failed") return InitMode::Failed;
  if (text == "silent") return InitMode::Silent;
  return std::nullopt;
}

const char* SimPurchaseStore::OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Ask: return "ask";
    case Outcome::Ok: return "ok";
    case Outcome::Cancel: return "cancel";
    case Outcome::Declined: return "declined";
    case Outcome::Unavailable: return "unavailable";
    case Outcome::Pending: return "pending";
  }
  // Reached only when `o` holds a value outside the enum.
  return "ok";
}

void SimPurchaseStore::LoadSettings(const std::string& path) {
  std::string text, why;
  const FileRead read = ReadBoundedFile(path, 64 * 1024, text, why);
  if (read == FileRead::Missing) return;
  std::optional<Json> parsed;
  if (read == FileRead::Ok) parsed = ParseBoundedJson(text, why);
  const Json j = parsed ? std::move(*parsed) : Json();
  if (!why.empty()) {
  } else if (!j.is_object()) {
    why = "not a JSON object";
  } else {
    if (auto it = j.find("outcome"); it != j.end()) {
      // The type is tested first because get<std::string>() throws on a value that is not a
      // string.
      auto o = it->is_string() ? ParseOutcome(it->get<std::string>()) : std::nullopt;
      if (o)
        settings_.outcome = *o;
      else
        why = "\"outcome\" must be ask, ok, cancel, declined, unavailable or pending";
    }
    if (auto it = j.find("init"); it != j.end()) {
      auto m = it->is_string() ? ParseInitMode(it->get<std::string>()) : std::nullopt;
      if (m)
        settings_.init = *m;
      else
        why = "\"init\" must be ok, failed or silent";
    }
    if (auto it = j.find("finish"); it != j.end()) {
      if (it->is_boolean())
        settings_.finishTransactions = it->get<bool>();
      else
        why = "\"finish\" must be true or false";
    }
  }
  if (!why.empty()) Log::Warning("The store settings {} are not usable ({}); the store keeps its defaults.", path, why);
}

// ---- Receipts file ----

void SimPurchaseStore::Load() {
  // Set before the early returns, so a store with no file, or a missing or damaged one, still has
  // a prefix for its ids. A good file replaces it below.
  generation_ = NewGeneration();
  if (path_.empty()) return;
  std::string text, why;
  // A receipt is a hundred bytes or so: this is more purchases than anybody makes.
  const FileRead read = ReadBoundedFile(path_, 16 * 1024 * 1024, text, why);
  // No file counts as no purchases yet: `historyComplete_` stays true and OwnershipOf() may answer
  // NotOwned.
  if (read == FileRead::Missing) return;
  if (read == FileRead::Refused) {
    // Not ours to move or replace (it may be a folder, a pipe, or out of reach): it is left
    // alone, and this run keeps its receipts in memory without claiming to know what the
    // player owns.
    Log::Warning("The store's receipts file {} cannot be read ({}); purchases of this run are not kept.", path_, why);
    historyComplete_ = false;
    // With an empty path Save() does nothing, so the refused file is never written over.
    path_.clear();
    return;
  }
  std::optional<Json> parsed = ParseBoundedJson(text, why);
  const Json j = parsed ? std::move(*parsed) : Json();
  // Filled apart from `transactions_`, so a bad entry halfway down the list leaves nothing half
  // loaded.
  std::vector<Transaction> loaded;
  // value() with a null default lets one kind test catch both a missing field and a wrong one. It
  // throws on anything but an object, so is_object() has to come first. The unsigned test also
  // turns away a sequence of -1 or 1.5.
  if (!parsed) {
    why = "it is not usable JSON (" + why + ")";
  } else if (!j.is_object()) {
    why = "it is not a JSON object";
  } else if (!j.contains("transactions") || !j["transactions"].is_array() ||
             !j.value("generation", Json()).is_string() || !j.value("sequence", Json()).is_number_unsigned() ||
             !j.value("historyComplete", Json()).is_boolean()) {
    why = "its fields are missing or of the wrong kind";
  } else {
    for (const auto& t : j["transactions"]) {
      if (!t.is_object() || !t.value("id", Json()).is_string() || !t.value("product", Json()).is_string() ||
          !t.value("type", Json()).is_string() || !t.value("finished", Json()).is_boolean()) {
        why = "a transaction in it is incomplete";
        break;
      }
      Transaction tr;
      tr.id = t["id"].get<std::string>();
      tr.productId = t["product"].get<std::string>();
      const std::string type = t["type"].get<std::string>();
      if (type != "consumable" && type != "nonconsumable") {
        why = "a transaction in it has an unknown product type";
        break;
      }
      tr.type = type == "consumable" ? ProductType::Consumable : ProductType::NonConsumable;
      tr.finished = t["finished"].get<bool>();
      tr.time = t.value("time", std::string());
      loaded.push_back(std::move(tr));
    }
  }
  if (why.empty()) {
    transactions_ = std::move(loaded);
    generation_ = j["generation"].get<std::string>();
    // The count carries on: a file saved at 7 gives the next purchase number 000008.
    sequence_ = j["sequence"].get<std::uint64_t>();
    historyComplete_ = j["historyComplete"].get<bool>();
    return;
  }
  const std::string aside = DamagedName(path_);
  if (::rename(path_.c_str(), aside.c_str()) == 0)
    Log::Warning("The store's receipts file {} is damaged ({}); it was kept as {} and the store starts empty.", path_,
                 why, aside);
  else
    Log::Warning("The store's receipts file {} is damaged ({}) and cannot be moved aside ({}); the store starts empty.",
                 path_, why, std::strerror(errno));
  // Saved with the fresh file, so later starts also answer Unknown, not NotOwned, for products
  // without a receipt.
  historyComplete_ = false;
  Save();
}

// Writes the whole state each time, so the first save that works after a failure also brings in
// the receipts the failed ones missed.
void SimPurchaseStore::Save() {
  if (path_.empty()) return;
  Json list = Json::array();
  for (const auto& t : transactions_)
    list.push_back({{"id", t.id},
                    {"product", t.productId},
                    {"type", TypeName(t.type)},
                    {"finished", t.finished},
                    {"time", t.time}});
  Json j = {{"version", 1},
            {"generation", generation_},
            {"sequence", sequence_},
            {"historyComplete", historyComplete_},
            {"transactions", list}};
  std::string why;
  if (WriteFileAtomically(path_, j.dump(1) + "\n", &why)) {
    if (saveFailed_) Log::Info("The store's receipts are written to {} again.", path_);
    saveFailed_ = false;
  } else if (!saveFailed_) {
    // Remembered so that a run of failures logs one error, and the first success after it one
    // notice.
    saveFailed_ = true;
    Log::Error("The store cannot write its receipts to {} ({}); they are kept in memory for now.", path_, why);
  }
}

// A real store's order ids never repeat, whatever the phone keeps: the game refuses to pay a
// second time for an id it has granted. The sequence and generation come from the receipts
// file, which may be an older copy put back, or edited; the random part does not.
std::string SimPurchaseStore::NextTransactionId() {
  std::random_device rd;
  // With generation "0000002a" and `sequence_` at 0, the id is "0000002a-000001-" and sixteen
  // random hex digits. The raised sequence is kept by the Save() that follows in Confirmed().
  return fmt::format("{}-{:06}-{:08x}{:08x}", generation_, ++sequence_, rd(), rd());
}

// ---- Service ----

void SimPurchaseStore::Later(std::function<void()> fn) { due_.emplace_back(session_, std::move(fn)); }

// Starts a fresh session for this listener and catalogue; the answer comes from a later Poll().
// Transactions are not reset, which is how a purchase left unfinished earlier gets delivered
// again.
void SimPurchaseStore::Initialize(IStoreListener* listener, std::vector<ProductDefinition> catalogue) {
  ++session_;
  due_.clear();
  listener_ = listener;
  catalogue_ = std::move(catalogue);
  described_.clear();
  initialized_ = false;
  // A sheet left open by the app that went away closes with it; nothing was paid.
  confirmation_.reset();
  autoAnswerQueued_ = false;
  switch (settings_.init) {
    case InitMode::Ok:
      Later([this] {
        // Set before the callback, so the listener can already use GetProduct() and
        // InitiatePurchase() from inside OnInitialized().
        initialized_ = true;
        if (listener_) listener_->OnInitialized();
        // Purchases paid for but not acknowledged by an earlier run come now.
        for (std::size_t i = 0; i < transactions_.size(); ++i)
          if (!transactions_[i].finished) Later([this, i] { Deliver(i); });
      });
      break;
    case InitMode::Failed:
      Later([this] {
        if (listener_) listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
      });
      break;
    // Nothing is queued and `initialized_` stays false, so a purchase tried now fails with
    // PurchasingUnavailable.
    case InitMode::Silent: break;
  }
}

void SimPurchaseStore::Detach(IStoreListener* listener) {
  // A listener that has already been replaced must not cut off its successor.
  if (listener_ != listener) return;
  ++session_;
  due_.clear();
  listener_ = nullptr;
  initialized_ = false;
  confirmation_.reset();
  autoAnswerQueued_ = false;
}

void SimPurchaseStore::Poll() {
  // Only what was due before this poll: anything queued by these callbacks waits a frame.
  std::size_t n = due_.size();
  // A callback may call Initialize() or Detach(); the changed session then ends this loop before
  // it reaches work queued for the new one.
  const std::uint64_t session = session_;
  while (n-- > 0 && !due_.empty() && session_ == session) {
    // Moved out and popped before the call, because the callback may clear `due_` and would
    // otherwise destroy the function that is running.
    auto [s, fn] = std::move(due_.front());
    due_.pop_front();
    if (s == session_) fn();
  }
}

const ProductDefinition* SimPurchaseStore::Find(const std::string& id) const {
  for (const auto& d : catalogue_)
    if (d.id == id) return &d;
  return nullptr;
}

// Searches from the back, since purchases are appended in order. The pointer is good only until
// the next purchase, which may move the vector's contents.
const SimPurchaseStore::Transaction* SimPurchaseStore::LatestOf(const std::string& productId) const {
  for (auto it = transactions_.rbegin(); it != transactions_.rend(); ++it)
    if (it->productId == productId) return &*it;
  return nullptr;
}

StoreProduct SimPurchaseStore::Describe(const ProductDefinition& def) const {
  StoreProduct p;
  p.id = def.id;
  p.type = def.type;
  p.availableToPurchase = true;
  if (const Transaction* t = LatestOf(def.id)) {
    // A consumable's receipt lasts until the game has acknowledged it; an upgrade's for good.
    p.hasReceipt = def.type == ProductType::NonConsumable || !t->finished;
    if (p.hasReceipt) {
      p.transactionID = t->id;
      p.receipt = Json{{"Store", "SimStore"}, {"TransactionID", t->id}, {"Payload", t->productId}}.dump();
    }
  }
  // A product without a listing shows its id as the title and a price of $0.99.
  auto it = listings_.find(def.id);
  if (it != listings_.end()) {
    p.localizedTitle = it->second.title;
    p.localizedPriceString = it->second.priceString;
    p.localizedPrice = it->second.price;
    p.isoCurrencyCode = it->second.currency;
  } else {
    p.localizedTitle = def.id;
    p.localizedPriceString = "$0.99";
    p.localizedPrice = 0.99;
    p.isoCurrencyCode = "USD";
  }
  return p;
}

const StoreProduct* SimPurchaseStore::GetProduct(const std::string& id) {
  if (!initialized_) return nullptr;
  const ProductDefinition* def = Find(id);
  if (!def) return nullptr;
  // The map keeps the product alive for the caller. The pointer lasts until the next Initialize(),
  // but another call for the same id rewrites what it points to.
  return &(described_[id] = Describe(*def));
}

// Owned needs a receipt that still counts: any for a non-consumable, an unfinished latest one for
// a consumable. Without one, NotOwned is answered only if the history is complete.
Ownership SimPurchaseStore::OwnershipOf(const std::string& id) {
  if (!initialized_ || !Find(id)) return Ownership::Unknown;
  const Transaction* t = LatestOf(id);
  if (t && (Find(id)->type == ProductType::NonConsumable || !t->finished)) return Ownership::Owned;
  return historyComplete_ ? Ownership::NotOwned : Ownership::Unknown;
}

// Queued, so the listener never hears of a failure from inside its own InitiatePurchase() call.
// The product is described when the callback runs; one not in the catalogue carries only its id.
void SimPurchaseStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  Later([this, productId, reason] {
    if (!listener_) return;
    StoreProduct p;
    if (const ProductDefinition* def = Find(productId))
      p = Describe(*def);
    else
      p.id = productId;
    listener_->OnPurchaseFailed(p, reason);
  });
}

// Checks the request, then opens the sheet; no money or receipt is involved until Answer(true).
// Each refusal goes through Fail().
void SimPurchaseStore::InitiatePurchase(const std::string& id) {
  const ProductDefinition* def = Find(id);
  if (!initialized_) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
  if (!def) return Fail(id, PurchaseFailureReason::ProductUnavailable);
  // There is one sheet at a time, so a second request fails and the open one stays.
  if (confirmation_) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
  if (def->type == ProductType::NonConsumable && LatestOf(id))
    return Fail(id, PurchaseFailureReason::DuplicateTransaction);
  StoreProduct p = Describe(*def);
  confirmation_ = Confirmation{id, p.localizedTitle, p.localizedPriceString};
  // The sheet stays open until somebody calls Answer().
  if (settings_.waitForPlayer || settings_.outcome == Outcome::Ask) return;
  autoAnswerQueued_ = true;
  Later([this] {
    // Answer(), Initialize() and Detach() clear this flag, so a sheet already answered by hand is
    // not answered again here.
    if (!autoAnswerQueued_) return;
    autoAnswerQueued_ = false;
    // Every outcome but Cancel presses Buy; Answer() then turns Declined or Unavailable into the
    // matching failure.
    Answer(settings_.outcome != Outcome::Cancel);
  });
}

bool SimPurchaseStore::Answer(bool buy) {
  if (!confirmation_) return false;
  const std::string id = confirmation_->productId;
  // Closed before the result is worked out, so a new purchase can be started as soon as this
  // returns. `id` is copied first because the reset destroys it.
  confirmation_.reset();
  autoAnswerQueued_ = false;
  if (!buy) {
    Fail(id, PurchaseFailureReason::UserCancelled);
    return true;
  }
  switch (settings_.outcome) {
    // Reached when Buy is pressed by hand while the outcome is set to cancel.
    case Outcome::Cancel: Fail(id, PurchaseFailureReason::UserCancelled); break;
    case Outcome::Declined: Fail(id, PurchaseFailureReason::PaymentDeclined); break;
    case Outcome::Unavailable: Fail(id, PurchaseFailureReason::PurchasingUnavailable); break;
    case Outcome::Ask:
    case Outcome::Ok:
    case Outcome::Pending: Confirmed(id); break;
  }
  return true;
}

// Records the payment and queues its delivery. The transaction starts unfinished, which is what
// makes Initialize() pick it up again if delivery never happens.
void SimPurchaseStore::Confirmed(const std::string& productId) {
  const ProductDefinition* def = Find(productId);
  if (!def) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  // Paid: the receipt is on disk before anything is delivered, so the purchase survives
  // whatever happens to the app from here on.
  transactions_.push_back(Transaction{NextTransactionId(), productId, def->type, false, Now()});
  Save();
  // Saved but not queued: the next successful Initialize() delivers it.
  if (settings_.outcome == Outcome::Pending) return;
  // An index stays valid while it waits in the queue, because transactions are only appended after
  // loading; a pointer might not.
  const std::size_t index = transactions_.size() - 1;
  Later([this, index] { Deliver(index); });
}

// Hands one transaction to the listener and records its acknowledgement. New purchases, ones left
// unfinished and restored ones all come through here.
void SimPurchaseStore::Deliver(std::size_t index) {
  if (!listener_ || !initialized_ || index >= transactions_.size()) return;
  // A copy, since ProcessPurchase() may lead to another purchase that reallocates the vector.
  const Transaction t = transactions_[index];
  const ProductDefinition* def = Find(t.productId);
  StoreProduct p;
  if (def) {
    p = Describe(*def);
  } else {
    // A product this catalogue no longer lists is still delivered, as stores do.
    p.id = t.productId;
    p.type = t.type;
  }
  // Describe() uses the product's latest transaction, or no receipt at all; these lines put in the
  // one being delivered. If a consumable was bought twice and neither is finished, each delivery
  // carries its own id.
  p.hasReceipt = true;
  p.transactionID = t.id;
  p.receipt = Json{{"Store", "SimStore"}, {"TransactionID", t.id}, {"Payload", t.productId}}.dump();
  const PurchaseProcessingResult result = listener_->ProcessPurchase(p);
  // Any other result leaves the transaction unfinished, to be delivered again after the next
  // Initialize(). A restored purchase is finished already, so it causes no save.
  if (result == PurchaseProcessingResult::Complete && settings_.finishTransactions && index < transactions_.size() &&
      !transactions_[index].finished) {
    transactions_[index].finished = true;
    Save();
  }
}

// Unfinished purchases are passed over here, as they are delivered by the ordinary route.
void SimPurchaseStore::RestoreTransactions(std::function<void(bool)> done) {
  if (!initialized_ || !settings_.restoreSucceeds) {
    Later([done] {
      if (done) done(false);
    });
    return;
  }
  // Every upgrade owned is delivered again under its own transaction, then the restore ends.
  for (std::size_t i = 0; i < transactions_.size(); ++i)
    if (transactions_[i].type == ProductType::NonConsumable && transactions_[i].finished)
      Later([this, i] { Deliver(i); });
  // Queued last, and Poll() keeps the order, so `done` runs after the deliveries above.
  Later([done] {
    if (done) done(true);
  });
}

}  // namespace platform
