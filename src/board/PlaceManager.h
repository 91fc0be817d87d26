#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Math.h"
#include "state/PlaceData.h"

namespace board {

// The place table turned into stand positions and the board and camera settings of each
// place. Loaded once, on first use. Every place keeps a position of its own: two places in one
// column and floor would put two stands on one spot, and a pet dropped there would land on
// whichever stand the hit test found first.
class PlaceManager : public foundation::Singleton<PlaceManager> {
 public:
  static constexpr int Columns = 7;
  // Every lookup of an id that is not in the table answers for this place instead.
  static constexpr const char* FallbackID = "Level_40";

  PlaceManager();

  std::vector<state::PlaceData> AllPlaceData;
  std::map<std::string, state::PlaceData> PlaceDataTable;
  // Where each place's stand sits in the board group, by place id.
  std::map<std::string, platform::Vector2> PlacePositions;

  int Type(const std::string& id) const;
  platform::Vector2 SetPosition(const std::string& id) const;
  float BoardWidth(const std::string& id) const;
  float CameraSize(const std::string& id) const;
  platform::Vector2 MoveTarget(const std::string& id) const;
  // The height a place gains from the chain of places it stands on.
  float AddHeight(const std::string& underID) const;

  bool ActiveBallBlue(const std::string& id) const;
  bool ActiveBallYellow(const std::string& id) const;
  bool ActiveBell(const std::string& id) const;
  bool ActiveStairL(const std::string& id) const;
  bool ActiveStairR(const std::string& id) const;
  bool ActiveWoolGreen(const std::string& id) const;
  bool ActiveWoolPurple(const std::string& id) const;

  // Height step a place of this type gives to what stands on it; negative for a type that
  // supports nothing.
  static float StepOfType(int type);

 private:
  const state::PlaceData* Find(const std::string& id) const;
  // The row of id, else the fallback row, else an all-zero row.
  const state::PlaceData& Row(const std::string& id) const;
  bool Flag(const std::string& id, bool state::PlaceData::*flag) const;
  static bool InColumns(int x) { return x >= 0 && x < Columns; }
};

}  // namespace board
