#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The driver's "store" command: the simulated store's settings and the player's answer on its
// sheet.
//   store outcome ask|ok|cancel|declined|unavailable|pending
//   store init ok|failed|silent       (takes effect when the game next starts)
//   store finish on|off               off: the game's acknowledgements never reach the store
//   store answer buy|cancel           press a button on the open sheet
//   store restore                     the options popup's restore of earlier purchases
bool StoreCommand(const std::vector<std::string>& words, std::string* error);

// The simulated store as the dump shows it: ready or not, the open sheet, the receipts.
nlohmann::ordered_json DumpPurchases();

}  // namespace app
