#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/SingletonMono.h"
#include "platform/Camera.h"
#include "platform/Event.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Tween.h"

namespace board {

class CatStand;
class Cat;

// The board: builds the stands from the place table, restores what stood on them, adds a
// stand per player level, drives the pets' earning and saves the board after every change.
class CatObjectGroup : public foundation::SingletonMono<CatObjectGroup> {
 public:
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
  static inline platform::Event<> PetCountChange;

  void Awake() override;
  void Start() override;
  void Update() override;

  void CloneCatStandPrefab(const std::string& id);
  void AddNewCatStand(int level);
  void RecoverCatStand();
  void SpawnCatStand();
  void RecoverState(int index);
  void SaveGroupState();
  void WaitSave();
  void CheckEarn();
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
};

}  // namespace board
