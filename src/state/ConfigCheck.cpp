/*
 * Checks loaded config tables against fixed content rules and turns what it finds into readable
 * lines, carrying on past the first problem. Check builds one Report that appends to the returned
 * vector and one TextIds index over the localization table, then runs the checks table by table.
 * The pet, level, place and achievement checks share a pattern: compare the row count, note valid
 * keys with the index of their first row while testing fields, then look for expected keys that
 * were never noted. The tables themselves are only read.
 */
#include "state/ConfigCheck.h"

#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

namespace state {

namespace {

// Formats problems and appends them to the caller's vector. It stores references to both the label
// function and the vector, so it must not outlive either; Check keeps it local to one call.
class Report {
 public:
  Report(const std::function<std::string(const std::string&)>& label, std::vector<std::string>& out)
      : label_(label), out_(out) {}

  void Table(const std::string& table, const std::string& what) { out_.push_back(label_(table) + ": " + what); }
  // Takes the zero-based index and prints it from 1, so index 0 appears as "row 1".
  void Row(const std::string& table, std::size_t index, const std::string& key, const std::string& field,
           const std::string& what) {
    out_.push_back(fmt::format("{0}: row {1} ({2}): {3}: {4}", label_(table), index + 1, key, field, what));
  }

 private:
  const std::function<std::string(const std::string&)>& label_;
  std::vector<std::string>& out_;
};

// Every text id a table uses must have a text in each of the nine languages.
class TextIds {
 public:
  // Indexes rows by id as pointers into the table's own vector, so that table must stay alive and
  // unchanged while this object is used.
  explicit TextIds(const std::optional<AllLocaliztion>& texts) {
    if (!texts) return;
    known_ = true;
    // emplace keeps the first row of a repeated id, so lookups use that one; CheckTexts reports
    // the repeat.
    for (const auto& row : texts->LocaliztionData) rows_.emplace(row.ID, &row);
  }

  void Check(Report& report, const std::string& table, std::size_t index, const std::string& key,
             const char* field, std::uint32_t id) const {
    // With no localization table nothing can be judged. Staying silent avoids one complaint for
    // every text id in the other tables.
    if (!known_) return;
    auto it = rows_.find(id);
    if (it == rows_.end()) {
      report.Row(table, index, key, field, fmt::format("text id {0} is not in LocalizationData", id));
      return;
    }
    // Gives one line per blank language. Column cannot return null here because the codes come
    // from the list it searches.
    for (const char* language : Localiztion::Languages)
      if (it->second->Column(language)->empty())
        report.Row(table, index, key, field, fmt::format("text id {0} has no {1} text", id, language));
  }

 private:
  bool known_ = false;
  std::map<std::uint32_t, const Localiztion*> rows_;
};

// Zero passes. The isfinite test also turns away NaN and infinities, and infinity would otherwise
// satisfy v >= 0.
bool NonNegative(double v) { return std::isfinite(v) && v >= 0; }

void CheckPets(const AllPetData& t, const TextIds& texts, Report& r) {
  const std::string name = "PetData";
  const auto& rows = t.PetData;
  if (rows.size() != static_cast<std::size_t>(ConfigCheck::PetCount))
    r.Table(name, fmt::format("has {0} rows, expected {1}", rows.size(), ConfigCheck::PetCount));
  // Pet level to the index of its first row; only levels within range are entered.
  std::map<std::int32_t, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& p = rows[i];
    const std::string key = fmt::format("ID {0}", p.ID);
    // The range test comes first, so an ID outside it is never entered in seen. With 51 in place
    // of 50, this row is reported and the loop at the end also reports level 50 as absent. On a
    // repeat, emplace leaves the first entry alone, and its index names the earlier row.
    if (p.ID < 1 || p.ID > ConfigCheck::PetCount)
      r.Row(name, i, key, "ID", fmt::format("pet level {0} is outside 1..{1}", p.ID, ConfigCheck::PetCount));
    else if (auto [it, fresh] = seen.emplace(p.ID, i); !fresh)
      r.Row(name, i, key, "ID", fmt::format("repeats the pet level of row {0}", it->second + 1));
    if (!NonNegative(p.Earn)) r.Row(name, i, key, "Earn", fmt::format("{0} is negative", p.Earn));
    if (!NonNegative(p.Cost)) r.Row(name, i, key, "Cost", fmt::format("{0} is negative", p.Cost));
    texts.Check(r, name, i, key, "Name", p.Name);
  }
  for (int id = 1; id <= ConfigCheck::PetCount; ++id)
    if (!seen.count(id)) r.Table(name, fmt::format("no row for pet level {0}", id));
}

void CheckLevels(const AllLevelData& t, Report& r) {
  const std::string name = "LevelData";
  const auto& rows = t.LevelData;
  // An empty table gets this single line, without the per-level lines that would follow.
  if (rows.empty()) return r.Table(name, "has no rows");
  if (rows.size() > static_cast<std::size_t>(ConfigCheck::MaxPlayerLevel))
    r.Table(name, fmt::format("has {0} rows, at most {1} allowed", rows.size(), ConfigCheck::MaxPlayerLevel));
  std::map<std::int32_t, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& l = rows[i];
    const std::string key = fmt::format("Level {0}", l.Level);
    if (l.Level < 1 || l.Level > ConfigCheck::MaxPlayerLevel)
      r.Row(name, i, key, "Level", fmt::format("level {0} is outside 1..{1}", l.Level, ConfigCheck::MaxPlayerLevel));
    else if (auto [it, fresh] = seen.emplace(l.Level, i); !fresh)
      r.Row(name, i, key, "Level", fmt::format("repeats the level of row {0}", it->second + 1));
    if (l.Exp < 0) r.Row(name, i, key, "Exp", fmt::format("{0} is negative", l.Exp));
  }
  // Levels must run 1..N without a gap, N being the number of rows.
  const int n = static_cast<int>(std::min(rows.size(), static_cast<std::size_t>(ConfigCheck::MaxPlayerLevel)));
  // The row count sets the expected range, capped at MaxPlayerLevel. Three rows with levels 1, 2
  // and 4 give n = 3: level 4 is in range and passes its row test, but level 3 is reported as the
  // gap.
  for (int level = 1; level <= n; ++level)
    if (!seen.count(level)) r.Table(name, fmt::format("no row for level {0} (levels must run 1..{1})", level, n));
}

// Builds the full list of ids, 6 "Default_" and 49 "Level_" (there is no "Level_1"), 55 in all.
// This must agree with ConfigCheck::PlaceCount and with the ranges spelled out in the message in
// CheckPlaces.
std::vector<std::string> ExpectedPlaceIds() {
  std::vector<std::string> ids;
  for (int i = 1; i <= 6; ++i) ids.push_back(fmt::format("Default_{0}", i));
  for (int i = 2; i <= 50; ++i) ids.push_back(fmt::format("Level_{0}", i));
  return ids;
}

void CheckPlaces(const AllPlaceData& t, Report& r) {
  const std::string name = "PlaceData";
  const auto& rows = t.PlaceData;
  if (rows.size() != static_cast<std::size_t>(ConfigCheck::PlaceCount))
    r.Table(name, fmt::format("has {0} rows, expected {1}", rows.size(), ConfigCheck::PlaceCount));
  const auto expected = ExpectedPlaceIds();
  const std::set<std::string> allowed(expected.begin(), expected.end());
  std::map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& p = rows[i];
    // An empty id is shown as a pair of quotes so the message still has a visible key.
    const std::string key = "ID " + (p.ID.empty() ? std::string("\"\"") : p.ID);
    if (!allowed.count(p.ID))
      r.Row(name, i, key, "ID", "is not a place id (\"Default_1\"..\"Default_6\", \"Level_2\"..\"Level_50\")");
    else if (auto [it, fresh] = seen.emplace(p.ID, i); !fresh)
      r.Row(name, i, key, "ID", fmt::format("repeats the id of row {0}", it->second + 1));
    if (p.Type < 0 || p.Type > 8) r.Row(name, i, key, "Type", fmt::format("{0} is outside 0..8", p.Type));
    if (p.SetX < 0 || p.SetX > 6) r.Row(name, i, key, "SetX", fmt::format("{0} is outside 0..6", p.SetX));
    if (p.SetY < 0 || p.SetY > 7) r.Row(name, i, key, "SetY", fmt::format("{0} is outside 0..7", p.SetY));
  }
  for (const auto& id : expected)
    if (!seen.count(id)) r.Table(name, "no row for place " + id);

  // What each place stands on: the ground, or another place of the table, never in a loop.
  std::map<std::string, std::string> under;
  // Built in full before any walk, since a place may stand on one from a later row. Coming from
  // seen, it holds only recognised ids, with the first row deciding for a repeated one.
  for (const auto& [id, index] : seen) under[id] = rows[index].UnderID;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& p = rows[i];
    const std::string key = "ID " + (p.ID.empty() ? std::string("\"\"") : p.ID);
    if (p.UnderID == "None") continue;
    // Reported once, on the row that names the unknown place; walks from places above it just stop
    // there.
    if (!under.count(p.UnderID)) {
      r.Row(name, i, key, "UnderID", "\"" + p.UnderID + "\" is neither \"None\" nor a place of the table");
      continue;
    }
    // Walk down; more steps than there are places means a loop.
    std::string at = p.UnderID;
    // With 55 places, a chain without a loop takes at most 54 steps to reach "None", so a count of
    // 56 proves a loop.
    std::size_t steps = 0;
    while (at != "None" && under.count(at) && steps <= under.size()) {
      // Catches a loop through this very place, including one that stands on itself. If A stands
      // on B while B and C stand on each other, the walk from A never returns to A, and the step
      // limit ends it instead.
      if (at == p.ID) break;
      // The count test in the loop condition guarantees the key exists, so operator[] adds no
      // entry.
      at = under[at];
      ++steps;
    }
    if (at == p.ID || steps > under.size())
      r.Row(name, i, key, "UnderID", "the places below this one loop and never reach the ground");
  }
}

void CheckAchievements(const AllAchievementData& t, const TextIds& texts, Report& r) {
  const std::string name = "AchievementData";
  const auto& rows = t.AchievementData;
  if (rows.size() != static_cast<std::size_t>(ConfigCheck::AchievementCount))
    r.Table(name, fmt::format("has {0} rows, expected {1}", rows.size(), ConfigCheck::AchievementCount));
  std::map<std::int32_t, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& a = rows[i];
    const std::string key = fmt::format("ID {0}", a.ID);
    if (a.ID < 1 || a.ID > ConfigCheck::AchievementCount)
      r.Row(name, i, key, "ID", fmt::format("{0} is outside 1..{1}", a.ID, ConfigCheck::AchievementCount));
    else if (auto [it, fresh] = seen.emplace(a.ID, i); !fresh)
      r.Row(name, i, key, "ID", fmt::format("repeats the id of row {0}", it->second + 1));
    // The numbered columns are gathered into arrays so one loop can compare neighbouring tiers.
    const std::int32_t times[4] = {a.Times1, a.Times2, a.Times3, a.Times4};
    const float awards[4] = {a.Award1, a.Award2, a.Award3, a.Award4};
    for (int tier = 0; tier < 4; ++tier) {
      const std::string tf = fmt::format("Times{0}", tier + 1);
      // Targets must be positive and strictly rising; a target at or below 0 gets only the first
      // message. For 10, 20, 20, 50 the fault falls on Times3, where tier is 2, which is also the
      // 1-based number of the tier before it.
      if (times[tier] <= 0)
        r.Row(name, i, key, tf, fmt::format("target {0} must be above 0", times[tier]));
      else if (tier > 0 && times[tier] <= times[tier - 1])
        r.Row(name, i, key, tf, fmt::format("target {0} does not rise above tier {1}'s {2}", times[tier], tier, times[tier - 1]));
      // Awards need not rise from tier to tier.
      if (!NonNegative(awards[tier]))
        r.Row(name, i, key, fmt::format("Award{0}", tier + 1), fmt::format("{0} is negative", awards[tier]));
    }
    texts.Check(r, name, i, key, "Name1", a.Name1);
    texts.Check(r, name, i, key, "Name2", a.Name2);
    texts.Check(r, name, i, key, "Name3", a.Name3);
    texts.Check(r, name, i, key, "Name4", a.Name4);
    texts.Check(r, name, i, key, "Info", a.Info);
  }
  for (int id = 1; id <= ConfigCheck::AchievementCount; ++id)
    if (!seen.count(id)) r.Table(name, fmt::format("no row for achievement {0}", id));
}

// Looks only for an empty table and repeated ids. Blank texts are found through TextIds, and so
// only for ids that a pet or achievement uses.
void CheckTexts(const AllLocaliztion& t, Report& r) {
  const std::string name = "LocalizationData";
  const auto& rows = t.LocaliztionData;
  if (rows.empty()) return r.Table(name, "has no rows");
  std::map<std::uint32_t, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (auto [it, fresh] = seen.emplace(rows[i].ID, i); !fresh)
      r.Row(name, i, fmt::format("ID {0}", rows[i].ID), "ID", fmt::format("repeats the id of row {0}", it->second + 1));
}

// Serves all three cost tables; name tells them apart in the messages.
void CheckCosts(const std::string& name, const AllCostInfo& t, Report& r) {
  const auto& rows = t.CostInfos;
  if (rows.empty()) return r.Table(name, "has no rows (row 0, the starting level, is required)");
  // Row 0 is where every player starts; its price is never paid.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& c = rows[i];
    // The key is the zero-based upgrade level while Report counts rows from 1, so upgrade level 1
    // is printed as row 2.
    const std::string key = fmt::format("upgrade level {0}", i);
    if (c.PetLevel < 1 || c.PetLevel > ConfigCheck::PetCount)
      r.Row(name, i, key, "PetLevel", fmt::format("pet level {0} is outside 1..{1}", c.PetLevel, ConfigCheck::PetCount));
    if (c.CostCount < 1) r.Row(name, i, key, "CostCount", fmt::format("{0} must be at least 1", c.CostCount));
  }
}

}  // namespace

std::vector<std::string> ConfigCheck::Check(const ConfigTableSet& tables,
                                            const std::function<std::string(const std::string&)>& label) {
  std::vector<std::string> out;
  Report report(label, out);
  // Built even when the table is absent; its Check then does nothing.
  const TextIds texts(tables.LocalizationData);
  // The order of these calls is the order of the lines in the result. The names passed on are the
  // resource names that label receives.
  if (tables.PetData) CheckPets(*tables.PetData, texts, report);
  if (tables.LevelData) CheckLevels(*tables.LevelData, report);
  if (tables.PlaceData) CheckPlaces(*tables.PlaceData, report);
  if (tables.AchievementData) CheckAchievements(*tables.AchievementData, texts, report);
  if (tables.LocalizationData) CheckTexts(*tables.LocalizationData, report);
  if (tables.GlobalMoneyEarnRate) CheckCosts("GlobalMoneyEarnRate", *tables.GlobalMoneyEarnRate, report);
  if (tables.BuyPetDiscount) CheckCosts("BuyPetDiscount", *tables.BuyPetDiscount, report);
  if (tables.OfflineAdd) CheckCosts("OfflineAdd", *tables.OfflineAdd, report);
  return out;
}

}  // namespace state
