#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "state/PetData.h"

namespace state {

// The pet table by pet level, read on first use. Lookups answer the neutral value (0 or an
// empty text) for any stage but 1 and for a level that is not in the table.
class PetManager : public foundation::Singleton<PetManager> {
 public:
  PetManager();

  // Reads the pet table of stage into a fresh map stored in table.
  void SetTable(std::int32_t stage, std::map<std::int32_t, PetData>& table);

  std::string Name(std::int32_t id, std::int32_t stage) const;
  double Earn(std::int32_t id, std::int32_t stage) const;
  // Cost × (1 + min(0.5, discount)): a negative discount lowers the price; a raise is capped
  // at half the table price.
  double Cost(std::int32_t id, std::int32_t stage) const;
  std::int32_t Max(std::int32_t stage) const;

  // Wiring seams, set once by the code that owns the value. They are not wiped by a
  // process reset (they are wiring, not state); pass an empty function to restore the default.
  //  - the pet-price discount (the perks' BuyPetDiscount); default 0.
  static void SetBuyPetDiscountSource(std::function<double()> source);
  static double BuyPetDiscount();
  //  - the localized text of a text id (the localization manager); default: the English
  //    column of TextTable.
  static void SetNameSource(std::function<std::string(std::uint32_t)> source);

 private:
  std::map<std::int32_t, PetData> CatTable;
};

}  // namespace state
