#pragma once
#include "board/EBoxType.h"
#include "platform/GameObject.h"
#include "ui/Popup.h"

namespace board {
class Box;
}

namespace rewards {

// The slot machine that decides what a special box holds.
class PopupSlotBox : public ui::Popup {
 public:
  board::EBoxType BoxType = board::EBoxType::Normal;
  platform::GameObject* TargetCatSit = nullptr;
  platform::GameObject* TargetBoxSit = nullptr;
  board::Box* ReadyBox = nullptr;

  void ShowSlotBox(board::EBoxType boxType, platform::GameObject* targetCatSit, platform::GameObject* targetBoxSit,
                   board::Box* readyBox) {
    BoxType = boxType;
    TargetCatSit = targetCatSit;
    TargetBoxSit = targetBoxSit;
    ReadyBox = readyBox;
    MoveInScreen();
  }

  // The level rules of a special box's pet, also used when all boxes open at once.
  static int MathLevel(board::EBoxType type);
  static int MathLevelReward(int baseLevel);
  static int MathGoldenGiftLevelReward(int baseLevel);
};

}  // namespace rewards
