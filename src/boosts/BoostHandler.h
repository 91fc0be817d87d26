#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Text.h"
#include "state/CostInfo.h"

namespace boosts {

// The view of one permanent-upgrade row.
class ListItem_Boost : public platform::Component {
 public:
  platform::Image* Icon = nullptr;
  platform::Text* Title = nullptr;
  platform::Text* Level = nullptr;
  platform::Text* LevelBuffFrom = nullptr;
  platform::GameObject* NextArrow = nullptr;
  platform::Text* LevelBuffTo = nullptr;
  platform::Image* CostIcon = nullptr;
  platform::Text* CostCount = nullptr;
  platform::Text* CostTitle = nullptr;
  platform::Button* BtnUpgrade = nullptr;
};

// One permanent upgrade: its row shows the effect now and after the next step, and the price
// of that step in pets of one level; the button pays the pets and takes the step. The HUD asks
// every handler whether its next step is affordable.
class BoostHandler : public platform::Component {
 public:
  static constexpr int MaxVal = 9999;
  // Light, for the dark ring they are drawn with on the purple rows.
  static constexpr platform::Color AffordableColor{0.45f, 0.95f, 0.35f, 1};
  static constexpr platform::Color ShortColor{1, 0.7f, 0.65f, 1};
  static constexpr platform::Color MaxColor{1, 0.7f, 0.65f, 1};

  ListItem_Boost* Item = nullptr;
  std::string Icon;
  // The upgrade's name, from the text table.
  std::uint32_t TitleTextId = 0;

  // True when the price last shown can be paid with the pets on the board now; false before
  // the row has been drawn and at the last level.
  bool HasUpgrade() const;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  virtual void UpdateUI();
  virtual void OnUpgrade() {}

  void SetupCost(int petLevel, int costCount);
  void SetupCostMax();
  void SetupFromTo(double from, double to, const std::string& prefix);
  void SetupFromToMax(double from, const std::string& prefix);
  void SetupLevel(int lv);

  int ShownCostPetLevel() const { return CostPetLevel; }
  int ShownCostPetCount() const { return CostPetCount; }

 protected:
  // Draws the row of `table` at saved level `level` (a level past the table's end stands at
  // its last row).
  void DrawTable(const std::vector<state::CostInfo>& table, int level, const std::string& prefix);
  // Pays the next step's pets and stores the new level, as one change of the save; false when
  // there is no next step or too few pets.
  bool BuyStep(const std::vector<state::CostInfo>& table, int level, void (*setLevel)(std::int32_t),
               const char* analyticsAction);

  int CostPetLevel = 0;
  int CostPetCount = 0;

 private:
  std::uint64_t petCountToken_ = 0;
  bool started_ = false;
};

// The three upgrades: a discount on pet prices, a raise of all earnings, a raise of the
// earnings paid for time away.
class BoostHandler_BuyPetDiscount : public BoostHandler {
 public:
  void Start() override { BoostHandler::Start(); }
  void UpdateUI() override;
  void OnUpgrade() override;
};

class BoostHandler_GlobalMoneyEarn : public BoostHandler {
 public:
  void Start() override { BoostHandler::Start(); }
  void UpdateUI() override;
  void OnUpgrade() override;
};

class BoostHandler_OfflineAdd : public BoostHandler {
 public:
  void Start() override { BoostHandler::Start(); }
  void UpdateUI() override;
  void OnUpgrade() override;
};

}  // namespace boosts
