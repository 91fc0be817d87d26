#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"

namespace board {

// One pet on the board: earns gold on its cycle, can be dragged to move, swap or merge.
class Cat : public platform::Component {
 public:
  static constexpr int MaxLevel = 50;
  static inline platform::Event<int> OnPetLevelUp;
  static inline platform::Event<> OnPetFuse;

  int Level() const { return _level; }
  bool IsMaxLevel() const { return _level == MaxLevel; }
  platform::GameObject* CatSit = nullptr;
  platform::GameObject* BoxSit = nullptr;
  platform::GameObject* CatTransform = nullptr;
  platform::SpriteRenderer* CatSpriteRenderer = nullptr;
  platform::SpriteRenderer* CatSpriteRendererWrink = nullptr;
  platform::Template FuseLightPrefab;
  float EarnCheckTimer = 0;

  void Start() override;
  void OnDestroy() override;
  void SetCatData(int level, platform::GameObject* catSit, platform::GameObject* boxSit);
  void UpdateCatSprite();
  void UpdateEarning();
  void DoCatFuse();
  void IAPUpgradeCat();
  void CheckStand(int index);
  void CheckStandChild(platform::GameObject* catSit, platform::GameObject* boxSit);

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent& e) override;
  void OnDrag(const platform::PointerEvent& e) override;
  void OnPointerUp(const platform::PointerEvent& e) override;

 protected:
  int _level = 1;
};

}  // namespace board
