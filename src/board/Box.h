#pragma once
#include <array>
#include <string>

#include "board/EBoxType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"

namespace board {

// A box standing on a stand: drops in, pulses now and then, and opens into a pet when tapped
// (special boxes open the slot machine that decides their pet).
class Box : public platform::Component {
 public:
  EBoxType BoxType() const { return _boxType; }
  int SpawnLevel = 1;
  platform::GameObject* BoxSit = nullptr;
  platform::GameObject* CatSit = nullptr;
  platform::GameObject* BoxTransform = nullptr;
  platform::SpriteRenderer* BoxSpriteRenderer = nullptr;
  // Sprite name per box type.
  std::array<std::string, 4> BoxSprite{"box_normal", "box_lowreward", "box_gift", "box_goldengift"};
  platform::Template CatPrefab;
  platform::Template ParitcleOpenBox;

  void SetBoxData(EBoxType boxType, int spawnLevel, platform::GameObject* boxSit, platform::GameObject* catSit);
  void CommonDo();
  void TutorialCommonDo();
  void IAPUpgradeLevel();

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent& e) override;

 private:
  EBoxType _boxType = EBoxType::Normal;
};

}  // namespace board
