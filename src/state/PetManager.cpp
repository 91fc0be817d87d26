/*
 * Loads the pet table of stage 1 when the singleton is built and answers name, earning and price
 * lookups from it. The discount and the name source live in process-wide state apart from the
 * table, so they can be set before the table is loaded.
 */
#include "state/PetManager.h"

#include <algorithm>

#include "platform/Services.h"
#include "state/FileModel.h"
#include "state/TextTable.h"

namespace state {

namespace {

struct Wiring {
  const IPetPriceDiscount* discount = nullptr;
  std::function<std::string(std::uint32_t)> names;
};

Wiring& Wired() {
  static Wiring w = [] {
    // Registered together with the first use, so wiring set later is covered by a process reset.
    platform::ProcessState::OnReset([] { Wired() = Wiring{}; });
    return Wiring{};
  }();
  return w;
}

}  // namespace

PetManager::PetManager() { SetTable(1, CatTable); }

void PetManager::SetTable(std::int32_t stage, std::map<std::int32_t, PetData>& table) {
  std::map<std::int32_t, PetData> fresh;
  const std::string name = FileModel::StageConfigName("PetData", stage);
  if (auto all = FileModel::LoadJsonConfig<AllPetData>(name)) {
    for (auto& row : all->PetData)
      if (!fresh.emplace(row.ID, row).second)
        platform::Log::Error("Config table {0} repeats pet level {1}", FileModel::GetLoadResourcePath(name), row.ID);
  }
  // Replaces the old content even when loading failed, which leaves an empty table. Of rows that
  // repeat a level, the first one stays.
  table = std::move(fresh);
}

std::string PetManager::Name(std::int32_t id, std::int32_t stage) const {
  if (stage != 1) return {};
  auto it = CatTable.find(id);
  if (it == CatTable.end()) return {};
  if (const auto& names = Wired().names) return names(it->second.Name);
  return TextTable::Instance().Text(it->second.Name);
}

double PetManager::Earn(std::int32_t id, std::int32_t stage) const {
  if (stage != 1) return 0;
  auto it = CatTable.find(id);
  return it == CatTable.end() ? 0 : it->second.Earn;
}

double PetManager::Cost(std::int32_t id, std::int32_t stage) const {
  if (stage != 1) return 0;
  auto it = CatTable.find(id);
  if (it == CatTable.end()) return 0;
  const double cost = it->second.Cost;
  // With a table price of 200, a discount of -0.05 gives 190, while 0.8 is capped to 0.5 and gives
  // 300.
  return cost + cost * std::min(0.5, BuyPetDiscount());
}

std::int32_t PetManager::Max(std::int32_t stage) const {
  // One less than the row count: 50 rows give 49, an empty table gives -1.
  return stage == 1 ? static_cast<std::int32_t>(CatTable.size()) - 1 : 0;
}

void PetManager::SetDiscount(const IPetPriceDiscount* discount) { Wired().discount = discount; }

const IPetPriceDiscount* PetManager::Discount() { return Wired().discount; }

double PetManager::BuyPetDiscount() {
  const IPetPriceDiscount* d = Wired().discount;
  return d ? d->PetPriceDiscount() : 0.0;
}

void PetManager::SetNameSource(std::function<std::string(std::uint32_t)> source) {
  Wired().names = std::move(source);
}

}  // namespace state
