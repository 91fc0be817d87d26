#pragma once
#include <cstdint>
#include <vector>

#include "state/JsonFields.h"

namespace state {

// One upgrade level of a permanent boost ("Config/GlobalMoneyEarnRate", "Config/BuyPetDiscount",
// "Config/OfflineAdd"). Row k is upgrade level k; row 0 is where every player starts.
struct CostInfo {
  std::int32_t PetLevel = 0;   // level of the pets paid to reach this row
  std::int32_t CostCount = 0;  // how many of them
  float VarValue = 0;          // the effect at this level, as a fraction

  void Read(JsonFields& f) {
    f.Read("PetLevel", PetLevel);
    f.Read("CostCount", CostCount);
    f.Read("VarValue", VarValue);
  }
};

struct AllCostInfo {
  using Row = state::CostInfo;
  static constexpr const char* ArrayField = "CostInfos";
  std::vector<state::CostInfo> CostInfos;
  std::vector<Row>& Rows() { return CostInfos; }
  const std::vector<Row>& Rows() const { return CostInfos; }
};

}  // namespace state
