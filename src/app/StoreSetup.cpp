/*
 * Creates the simulated store, lists the products with titles and prices, and installs it as the
 * purchase service. Listings are complete before the install, so whoever asks the services for the
 * store finds them there.
 */
#include "app/StoreSetup.h"

#include <fmt/format.h>

#include <memory>

#include "monetization/PurchaserManager.h"
#include "platform/Services.h"
#include "platform/sim/SimPurchaseStore.h"

namespace app {

using monetization::PurchaserManager;
using platform::SimPurchaseStore;

namespace {

SimPurchaseStore::Listing Usd(std::string title, double price) {
  return {std::move(title), fmt::format("${:.2f}", price), price, "USD"};
}

}  // namespace

platform::SimPurchaseStore* InstallStore(const std::string& dataDir) {
  // With no data folder the receipts path is empty and no settings are loaded.
  auto store = std::make_shared<SimPurchaseStore>(dataDir.empty() ? std::string() : dataDir + "/receipts.json");
  if (!dataDir.empty()) store->LoadSettings(dataDir + "/store.json");
  // What the store's console lists for each product.
  constexpr double kBoxPrices[] = {0.99, 1.99, 2.99, 3.99, 4.99, 5.99, 6.99, 7.99, 8.99};
  // Titles are one ahead of the level: level 1 is "Box Upgrade Lv.2" at 0.99. The table holds nine
  // prices, so raising BoxLevels needs more entries.
  for (int level = 1; level <= PurchaserManager::BoxLevels; ++level)
    store->SetListing(PurchaserManager::kProductIDBox(level),
                      Usd(fmt::format("Box Upgrade Lv.{}", level + 1), kBoxPrices[level - 1]));
  constexpr double kSpeedPrices[] = {2.99, 4.99, 9.99};
  for (int level = 1; level <= PurchaserManager::SpeedLevels; ++level)
    store->SetListing(PurchaserManager::kProductIDSpeed(level),
                      Usd(fmt::format("Box Speed {}", level + 1), kSpeedPrices[level - 1]));
  constexpr double kPackPrices[] = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99};
  // Prices pair with packs by position, so reordering DiamondPacks means reordering the prices.
  for (std::size_t i = 0; i < PurchaserManager::DiamondPacks.size(); ++i) {
    const int amount = PurchaserManager::DiamondPacks[i];
    store->SetListing(PurchaserManager::kProductIDDiamond(amount), Usd(fmt::format("{} Diamonds", amount), kPackPrices[i]));
  }
  // The returned pointer owns nothing and is null when the install is refused.
  return platform::Services::Install<platform::IPurchaseStore>(store) ? store.get() : nullptr;
}

platform::SimPurchaseStore* SimStore() {
  return dynamic_cast<SimPurchaseStore*>(platform::Services::Get<platform::IPurchaseStore>());
}

}  // namespace app
