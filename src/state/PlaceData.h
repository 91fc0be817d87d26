#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/JsonFields.h"

namespace state {

// One stand place of "Config/PlaceData".
struct PlaceData {
  std::string ID;              // "Default_1".."Default_6", "Level_2".."Level_50"; the key
  std::int32_t Type = 0;       // stand template, 0 to 8
  std::int32_t SetX = 0;       // column, 0 to 6
  std::int32_t SetY = 0;       // floor, 0 to 7, for the designer: the height comes from UnderID
  std::string UnderID;         // place this one stands on, "None" on the ground
  float BoardWidth = 0;
  float CameraSize = 0;
  float MovePosX = 0;
  float MovePosY = 0;
  bool ActiveBallBlue = false;
  bool ActiveBallYellow = false;
  bool ActiveBell = false;
  bool ActiveStairL = false;
  bool ActiveStairR = false;
  bool ActiveWoolGreen = false;
  bool ActiveWoolPurple = false;

  void Read(JsonFields& f) {
    f.Read("ID", ID);
    f.Read("Type", Type);
    f.Read("SetX", SetX);
    f.Read("SetY", SetY);
    f.Read("UnderID", UnderID);
    f.Read("BoardWidth", BoardWidth);
    f.Read("CameraSize", CameraSize);
    f.Read("MovePosX", MovePosX);
    f.Read("MovePosY", MovePosY);
    f.Read("ActiveBallBlue", ActiveBallBlue);
    f.Read("ActiveBallYellow", ActiveBallYellow);
    f.Read("ActiveBell", ActiveBell);
    f.Read("ActiveStairL", ActiveStairL);
    f.Read("ActiveStairR", ActiveStairR);
    f.Read("ActiveWoolGreen", ActiveWoolGreen);
    f.Read("ActiveWoolPurple", ActiveWoolPurple);
  }
};

struct AllPlaceData {
  using Row = state::PlaceData;
  static constexpr const char* ArrayField = "PlaceData";
  std::vector<state::PlaceData> PlaceData;
  std::vector<Row>& Rows() { return PlaceData; }
  const std::vector<Row>& Rows() const { return PlaceData; }
};

}  // namespace state
