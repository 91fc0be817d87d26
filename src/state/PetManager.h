#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "state/PetData.h"

namespace state {

// What moves the price of a pet off its table value: the boosts' discount upgrade, which
// registers itself with the pet table for as long as it lives. Asked on every price, so an
// upgrade shows at once.
class IPetPriceDiscount {
 public:
  virtual ~IPetPriceDiscount() = default;
  // The fraction added to the table price: -0.05 is 5% off.
  virtual double PetPriceDiscount() const = 0;
};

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

  // The discount prices use (null: none, the default). Its owner sets it and takes it back
  // before it goes; a process reset forgets it.
  static void SetDiscount(const IPetPriceDiscount* discount);
  static const IPetPriceDiscount* Discount();
  // The registered discount's value, 0 without one.
  static double BuyPetDiscount();
  // Where a pet's name text comes from (null: the default, the English column of TextTable).
  // Nothing in the game sets it yet: pet names are English in every language. A process
  // reset restores the default.
  static void SetNameSource(std::function<std::string(std::uint32_t)> source);

 private:
  std::map<std::int32_t, PetData> CatTable;
};

}  // namespace state
