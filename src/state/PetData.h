#pragma once
#include <cstdint>
#include <vector>

#include "state/JsonFields.h"

namespace state {

// One pet level of "Config/PetData".
struct PetData {
  std::int32_t ID = 0;     // pet level, 1 to 50; the key
  std::uint32_t Name = 0;  // text id of the pet's name
  double Earn = 0;         // gold per earning cycle at base rate
  double Cost = 0;         // base shop price

  void Read(JsonFields& f) {
    f.Read("ID", ID);
    f.Read("Name", Name);
    f.Read("Earn", Earn);
    f.Read("Cost", Cost);
  }
};

struct AllPetData {
  using Row = state::PetData;
  static constexpr const char* ArrayField = "PetData";
  std::vector<state::PetData> PetData;
  std::vector<Row>& Rows() { return PetData; }
  const std::vector<Row>& Rows() const { return PetData; }
};

}  // namespace state
