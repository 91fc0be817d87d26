// Placeholder bodies so the board's interface links before the board itself is written.
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"

namespace board {

void CatStand::Start() {}
void CatStand::ShowMask(bool show) {
  // A stand without a mask object is accepted, and the call then does nothing.
  if (Mask) Mask->SetActive(show);
}
void CatStand::SetToyObjectAcvie(const std::string&) {}

// Registers the board as the shared instance, which is how the shop's box template finds it.
void CatObjectGroup::Awake() { SetInstance(this); }
void CatObjectGroup::Start() {}
void CatObjectGroup::Update() {}
void CatObjectGroup::CloneCatStandPrefab(const std::string&) {}
void CatObjectGroup::AddNewCatStand(int) {}
void CatObjectGroup::RecoverCatStand() {}
void CatObjectGroup::SpawnCatStand() {}
void CatObjectGroup::RecoverState(int) {}
void CatObjectGroup::SaveGroupState() {}
void CatObjectGroup::WaitSave() {}
void CatObjectGroup::CheckEarn() {}
// These queries give fixed answers: no earnings, no empty stand, no cats and no cost paid.
double CatObjectGroup::CalcMoneyEarn() const { return 0; }
bool CatObjectGroup::CheckStandHasEmpty() const { return false; }
int CatObjectGroup::GetCatCount(int) const { return 0; }
bool CatObjectGroup::CostCat(int, int) { return false; }
void CatObjectGroup::ShowMask(int, Cat*) {}
void CatObjectGroup::HideMask() {}
bool CatObjectGroup::IsNoMoreMove() const { return false; }
void CatObjectGroup::CheckNoMoreMove() {}
void CatObjectGroup::RemoveLowest5Building() {}
std::vector<Cat*>& CatObjectGroup::SwapCat(std::vector<Cat*>& l, int a, int b) {
  // Swaps two pointers in the caller's own list and returns that same list, so {A, B, C} with 0
  // and 2 becomes {C, B, A}. Both indexes count from zero and must be in range, since nothing
  // checks them and a negative one turns into a huge number in the cast.
  std::swap(l[static_cast<std::size_t>(a)], l[static_cast<std::size_t>(b)]);
  return l;
}

// Takes the box seat before the cat seat, while SetCatData takes them the other way round. Both
// are plain object pointers, so the compiler does not notice a mix-up.
void Box::SetBoxData(EBoxType t, int lv, platform::GameObject* bs, platform::GameObject* cs) {
  _boxType = t;
  SpawnLevel = lv;
  BoxSit = bs;
  CatSit = cs;
}
void Box::CommonDo() {}
void Box::TutorialCommonDo() {}
void Box::IAPUpgradeLevel() {}
void Box::OnPointerDown(const platform::PointerEvent&) {}

void Cat::Start() {}
void Cat::OnDestroy() {}
void Cat::SetCatData(int level, platform::GameObject* cs, platform::GameObject* bs) {
  // Stores the level and both pointers without looking at them, so null is accepted here and the
  // picture is not refreshed by this call.
  _level = level;
  CatSit = cs;
  BoxSit = bs;
}
void Cat::UpdateCatSprite() {}
void Cat::UpdateEarning() {}
void Cat::DoCatFuse() {}
void Cat::IAPUpgradeCat() {}
void Cat::CheckStand(int) {}
void Cat::CheckStandChild(platform::GameObject*, platform::GameObject*) {}
void Cat::OnPointerDown(const platform::PointerEvent&) {}
void Cat::OnDrag(const platform::PointerEvent&) {}
void Cat::OnPointerUp(const platform::PointerEvent&) {}

}  // namespace board

#include "board/MoneyEarn.h"
namespace board {
void MoneyEarn::SetMoenyEarn(platform::Vector3, double) {}
}  // namespace board
