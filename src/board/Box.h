#pragma once
#include <array>
#include <string>

#include "board/EBoxType.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"

namespace board {

// A box standing on a stand: drops in, pulses now and then, and opens into a pet when tapped
// (special boxes open the slot machine that decides their pet).
class Box : public platform::Component {
 public:
  // Steps of the drop-in bounce and the pulse.
  static constexpr float delay = 0.15f;
  static constexpr float delay3 = 3.0f;
  static constexpr float delay005 = 0.05f;
  static constexpr float DropHeight = 0.25f;
  static constexpr float BounceHeight = 0.0625f;
  static constexpr float PulseScale = 1.2f;

  // A special box was tapped: the slot machine above the board listens and decides its pet.
  static inline platform::Event<Box*> OnRewardBoxTapped;

  EBoxType BoxType() const { return _boxType; }
  int SpawnLevel = 1;
  platform::GameObject* BoxSit = nullptr;
  platform::GameObject* CatSit = nullptr;
  platform::GameObject* BoxTransform = nullptr;
  platform::SpriteRenderer* BoxSpriteRenderer = nullptr;
  // The atlas the box pictures come from, and the sprite name per box type.
  std::string Atlas = "boxes";
  std::array<std::string, 4> BoxSprite{"box_normal", "box_lowreward", "box_gift", "box_goldengift"};
  platform::Template CatPrefab;
  platform::Template ParitcleOpenBox;

  // The level of the pet a box of that type holds, drawn from the player's lowest and highest
  // pet levels (the slot machine's rule; a normal box holds 1 or 2, raised to the lowest).
  static int MathLevel(EBoxType type);

  void SetBoxData(EBoxType boxType, int spawnLevel, platform::GameObject* boxSit, platform::GameObject* catSit);
  void CommonDo();
  void TutorialCommonDo();
  void IAPUpgradeLevel();

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent& e) override;
  // What a tap on the box does: a plain box opens, a special one shows the slot box. Nothing
  // while a popup or the tutorial holds the board.
  void Tap();

 private:
  void Open(bool playSound);
  void StartDrop();
  EBoxType _boxType = EBoxType::Normal;
};

}  // namespace board
