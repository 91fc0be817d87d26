#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace board {

// One stand of the board: two anchors (where a pet sits, where a box sits), its pictures, the
// highlight shown while a pet of the same level is dragged, and its optional toys.
class CatStand : public platform::Component {
 public:
  // What a stand and the pet on it cover around the stand's position, in world units: the
  // stand picture's width, from the foot of its front to the top of the pet's level badge.
  static constexpr float CoverHalfWidth = 1.6f;
  static constexpr float CoverBelow = 1.07f;
  static constexpr float CoverAbove = 2.05f;

  platform::GameObject* CatSit = nullptr;
  platform::GameObject* BoxSit = nullptr;
  platform::GameObject* CatStandTransform = nullptr;
  platform::SpriteRenderer* StandSprite = nullptr;
  platform::SpriteRenderer* StandFrontSprite = nullptr;
  platform::SpriteRenderer* MaskSprite = nullptr;
  platform::GameObject* Mask = nullptr;
  platform::GameObject* BallBlue = nullptr;
  platform::GameObject* BallYellow = nullptr;
  platform::GameObject* Bell = nullptr;
  platform::GameObject* StairL = nullptr;
  platform::GameObject* StairR = nullptr;
  platform::GameObject* WoolGreen = nullptr;
  platform::GameObject* WoolPurple = nullptr;

  void Start() override;
  void ShowMask(bool show);
  void SetToyObjectAcvie(const std::string& id);

  // A tap on the stand itself (where no pet or box caught it) puts a lifted pet there.
  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const platform::PointerEvent& e) override;
};

}  // namespace board
