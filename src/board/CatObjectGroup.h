#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/EBoxType.h"
#include "foundation/SingletonMono.h"
#include "platform/Camera.h"
#include "platform/Event.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Tween.h"

namespace board {

class CatStand;
class Cat;
class Box;

// The board: builds the stands from the place table, restores what stood on them, adds a
// stand per player level, drives the pets' earning and saves the board after every change.
class CatObjectGroup : public foundation::SingletonMono<CatObjectGroup> {
 public:
  static constexpr int StartStandCount = 6;
  static constexpr int MaxStandLevel = 50;
  // The camera never shows less than this: pets no larger than on the first board.
  static constexpr float MinRestoredCameraSize = 13;
  // Seconds the view takes to follow a new stand.
  static constexpr float ViewGlideSeconds = 1;

  std::vector<CatStand*> CatStandList;
  std::vector<Cat*> AllCats;
  std::array<platform::Template, 9> CatStandPrefab;
  platform::Template BoxPrefab;
  platform::Template CatPrefab;
  platform::Camera* MainCamera = nullptr;
  platform::GameObject* ThisTransform = nullptr;
  platform::GameObject* BoardTransform = nullptr;
  platform::SpriteRenderer* BoardSpriteRenderer = nullptr;
  platform::TweenPtr BoardSizeTweener;
  int NowLevel = 0;
  int SpawnBoxTime = 0;
  // The part of the screen the board may fill (screen pixels, y up): what the HUD leaves, as
  // the scene's assembly works it out. The whole screen without one.
  std::function<platform::RectTransform::Box()> BoardArea;
  static inline platform::Event<> PetCountChange;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // How the camera and the board stand for the stands now on the board: every stand inside
  // BoardArea, the board centred in it and as large as it allows (never closer than
  // MinRestoredCameraSize).
  struct View {
    float cameraSize = MinRestoredCameraSize;
    platform::Vector2 position;
  };
  View FitView() const;

  void CloneCatStandPrefab(const std::string& id);
  void AddNewCatStand(int level);
  void RecoverCatStand();
  void SpawnCatStand();
  void RecoverState(int index);
  void SaveGroupState();
  void WaitSave();
  void CheckEarn();
  // What the wallet really gains each second from the pets: the board's summed earning of one
  // cycle (MoneyEarn) with every money multiplier, over the cycle as the speed-up shortens it.
  static double GoldPerSecond();
  double CalcMoneyEarn() const;
  bool CheckStandHasEmpty() const;
  int GetCatCount(int petLevel) const;
  bool CostCat(int petLevel, int count);
  void ShowMask(int level, Cat* dragCat);
  void HideMask();
  bool IsNoMoreMove() const;
  void CheckNoMoreMove();
  void RemoveLowest5Building();
  static std::vector<Cat*>& SwapCat(std::vector<Cat*>& catList, int a, int b);
  // How wide the meadow behind the stands is drawn for a place's width and a camera size: never
  // narrower than what that camera shows, so no stand in view stands past its edge, not even
  // while the camera and the board glide to a new stand.
  float BackdropWidth(float placeWidth, float cameraSize) const;

  // What stands on a stand: the pet on its CatSit, the box on its BoxSit (null when the anchor
  // holds none, or holds something else).
  static Cat* CatOn(const CatStand* stand);
  static Box* BoxOn(const CatStand* stand);
  // Neither anchor holds anything.
  static bool IsEmpty(const CatStand* stand);
  std::vector<CatStand*> EmptyStands() const;
  // The content of a box dropped by the spawner or for time away: a pet of MinLevel in a
  // normal box, or, 7 times in 100 once MaxLevel is 5 or more, a better pet in a box that
  // opens the slot machine.
  static void RollSpawnedBox(int& level, EBoxType& type);

 private:
  int Stage() const;
  // A box for time away on an empty stand, while the restore still owes some.
  void DropRestoreBox(CatStand* stand);
  std::uint64_t saveFrame_ = 0;
  bool savePending_ = false;
  std::uint64_t levelUpToken_ = 0;
};

}  // namespace board
