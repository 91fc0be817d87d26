#pragma once
#include <string>

namespace platform {
class SimPurchaseStore;
}

namespace app {

// The store this build sells through: the simulated phone store, its receipts in the data
// folder (receipts.json) and its settings in store.json there, with the game's products listed
// under their titles and prices.
platform::SimPurchaseStore* InstallStore(const std::string& dataDir);

// The simulated store, when that is the one installed.
platform::SimPurchaseStore* SimStore();

}  // namespace app
