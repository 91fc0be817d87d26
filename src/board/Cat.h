#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Tween.h"

namespace board {

// One pet on the board: earns gold on its cycle, can be dragged to move, swap or merge.
class Cat : public platform::Component {
 public:
  static constexpr int MaxLevel = 50;
  // Base earning cycle in seconds, shortened by the speed-up perk.
  static constexpr float EarnCycle = 3.0f;
  // How close (on each axis) a dropped pet must be to another stand's pet anchor.
  static constexpr float DropReach = 1.5f;
  static constexpr float SlideTime = 0.1f;
  static constexpr float FuseGrowTime = 0.25f;
  // A new highest pet level, after it is stored; the new-pet popup and the balloon listen.
  static inline platform::Event<int> OnPetLevelUp;
  // In every merge, once the merge is counted, with the merged pet's new level, and when a box
  // brings a pet of a level not had before: the HUD opens the shop's button from pet level 5,
  // and the shop unlocks its rows up to the level.
  static inline platform::Event<int> OnPetMerged;
  // At the end of every merge: the HUD looks again for a boost upgrade, and the tutorial's
  // merge step closes.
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

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetCatData(int level, platform::GameObject* catSit, platform::GameObject* boxSit);
  void UpdateCatSprite();
  void UpdateEarning();
  // The same step with the cycle length already worked out (the board reads the speed-up
  // once per frame for all its pets).
  void UpdateEarning(float cycleSeconds);
  void DoCatFuse();
  // A pet of a level not had before, however it came: stored as the highest level, and the
  // collection's achievement moves. True when the level was new.
  static bool RecordNewLevel(int level);
  void IAPUpgradeCat();
  void CheckStand(int index);
  void CheckStandChild(platform::GameObject* catSit, platform::GameObject* boxSit);

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent& e) override;
  void OnDrag(const platform::PointerEvent& e) override;
  void OnPointerUp(const platform::PointerEvent& e) override;

  // Whether a press started a drag that is still going.
  bool IsDragging() const { return dragging_; }
  // How far (screen pixels) a press may wander and still be a tap, which lifts the pet
  // instead of dragging it.
  static constexpr float TapSlop = 24;
  // Lifted by a tap, the keyboard or a controller: raised, drawn larger and over the board,
  // glowing; or set down again where it stands.
  void SetLifted(bool lifted);
  bool IsLifted() const { return lifted_; }
  // Puts the pet on stand `index` as a drop there does (moved, swapped or merged; its own
  // stand: back home), the board stored with it as one action.
  void DropOn(int index);
  // Popups, or a tutorial step that is not about the board, keep pets from being moved.
  static bool InputBlocked();
  platform::GameObject* Glow = nullptr;

 protected:
  int _level = 1;

 private:
  void SetLayer(const char* layer);
  void SlideHome();
  bool dragging_ = false;
  bool moved_ = false;  // the press went beyond a tap
  bool lifted_ = false;
  platform::TweenPtr slide_;
  platform::TweenPtr grow_;
};

}  // namespace board
