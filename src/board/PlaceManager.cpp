/*
 * Loads the place rows once in the constructor and works out a stand position for each: the column
 * gives x, the chain of places underneath gives y. Lookups then read the two finished maps.
 * Numeric settings of an unknown id come from the fallback row, while the toy flags answer false.
 */
#include "board/PlaceManager.h"

#include "platform/Log.h"
#include "state/FileModel.h"

namespace board {

PlaceManager::PlaceManager() {
  auto all = state::FileModel::LoadJsonConfig<state::AllPlaceData>("PlaceData");
  // Both maps stay empty here, so later lookups give zeros, false flags and the origin.
  if (!all) return;
  AllPlaceData = all->PlaceData;
  // In file order: a place can only build on a place listed before it.
  for (const auto& row : AllPlaceData) {
    // Stored before the column check, so a place without a position of its own still adds its
    // height to places listed after it.
    PlaceDataTable[row.ID] = row;
    if (!InColumns(row.SetX)) {
      platform::Log::Error("Place {0} lies outside the board's columns at {1}", row.ID, row.SetX);
      continue;
    }
    // Column 0 lies at -7.26 and column 6 at 14.22.
    float x = -7.26f + 3.58f * static_cast<float>(row.SetX);
    float y = 0.84f + AddHeight(row.UnderID);
    PlacePositions[row.ID] = {x, y};
  }
}

const state::PlaceData* PlaceManager::Find(const std::string& id) const {
  auto it = PlaceDataTable.find(id);
  return it == PlaceDataTable.end() ? nullptr : &it->second;
}

const state::PlaceData& PlaceManager::Row(const std::string& id) const {
  if (const auto* row = Find(id)) return *row;
  if (const auto* row = Find(FallbackID)) return *row;
  static const state::PlaceData none{};
  return none;
}

float PlaceManager::StepOfType(int type) {
  switch (type) {
    case 0:
    case 1: return 0.71f;
    case 2:
    case 3:
    case 4: return 3.55f;
    case 5:
    case 6: return 6.74f;
    case 7:
    case 8: return 0.36f;
    default: return -1;
  }
}

float PlaceManager::AddHeight(const std::string& underID) const {
  // Walked as a loop with a bound, so a table whose places stand on each other in a circle
  // cannot hang the game.
  float height = 0;
  const state::PlaceData* under = underID == "None" ? nullptr : Find(underID);
  // A chain without repeats has at most as many places as the table, so the bound never cuts a
  // valid one. Type 3 standing on type 1 gives 3.55 + 0.71 = 4.26.
  for (std::size_t guard = 0; under && guard <= PlaceDataTable.size(); ++guard) {
    float step = StepOfType(under->Type);
    // Nothing below a type that supports nothing is counted; the steps summed so far stand.
    if (step < 0) return height;
    height += step;
    under = under->UnderID == "None" ? nullptr : Find(under->UnderID);
  }
  return height;
}

int PlaceManager::Type(const std::string& id) const { return Row(id).Type; }

platform::Vector2 PlaceManager::SetPosition(const std::string& id) const {
  // The fallback depends on the table, not on the positions: a listed place with a bad column gets
  // the origin, not the fallback's spot.
  auto it = PlacePositions.find(Find(id) ? id : FallbackID);
  return it == PlacePositions.end() ? platform::Vector2{} : it->second;
}

float PlaceManager::BoardWidth(const std::string& id) const { return Row(id).BoardWidth; }
float PlaceManager::CameraSize(const std::string& id) const { return Row(id).CameraSize; }
platform::Vector2 PlaceManager::MoveTarget(const std::string& id) const {
  const auto& row = Row(id);
  return {row.MovePosX, row.MovePosY};
}

// Uses Find rather than Row, so an unknown id never shows the fallback place's toys.
bool PlaceManager::Flag(const std::string& id, bool state::PlaceData::*flag) const {
  const auto* row = Find(id);
  return row && row->*flag;
}

bool PlaceManager::ActiveBallBlue(const std::string& id) const { return Flag(id, &state::PlaceData::ActiveBallBlue); }
bool PlaceManager::ActiveBallYellow(const std::string& id) const {
  return Flag(id, &state::PlaceData::ActiveBallYellow);
}
bool PlaceManager::ActiveBell(const std::string& id) const { return Flag(id, &state::PlaceData::ActiveBell); }
bool PlaceManager::ActiveStairL(const std::string& id) const { return Flag(id, &state::PlaceData::ActiveStairL); }
bool PlaceManager::ActiveStairR(const std::string& id) const { return Flag(id, &state::PlaceData::ActiveStairR); }
bool PlaceManager::ActiveWoolGreen(const std::string& id) const {
  return Flag(id, &state::PlaceData::ActiveWoolGreen);
}
bool PlaceManager::ActiveWoolPurple(const std::string& id) const {
  return Flag(id, &state::PlaceData::ActiveWoolPurple);
}

}  // namespace board
