/*
 * Test shortcuts that act on the running game through its own wallet and board. Each change is
 * made inside a PlayerAction, so it is stored when that scope ends. Without a wallet, a valid
 * level or a free stand, the button concerned does nothing.
 */
#include "debug/TestMode.h"

#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "debug/DebugTools.h"
#include "economy/GameInfo.h"
#include "economy/PlayerAction.h"
#include "platform/GameObject.h"

namespace debug {

void TestMode::Start() {
  if (!TestGroupRectTransform) return;
  TestGroupRectTransform->SetAnchoredPosition(IsTestMode ? platform::Vector2{0, ShownHeight}
                                                         : platform::Vector2{HiddenOffset, 0});
}

void TestMode::AddLevel() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  economy::PlayerAction action;
  // SetLevel ignores a value above the last level, so there the button changes nothing.
  wallet->SetLevel(wallet->Level() + 1);
}

void TestMode::AddMoney() {
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!wallet) return;
  economy::PlayerAction action;
  wallet->SetMoney(wallet->Money() + MoneyAdded);
}

void TestMode::SpawnCat() {
  auto level = DebugTools::FieldNumber(InputFieldLv);
  if (!level || *level < 1 || *level > board::Cat::MaxLevel) return;
  auto* group = board::CatObjectGroup::InstanceIfExists();
  if (!group || !BoxPrefab) return;
  for (auto* stand : group->CatStandList) {
    // The first empty stand with a box seat is taken; one press fills one stand.
    if (!board::CatObjectGroup::IsEmpty(stand) || !stand->BoxSit) continue;
    economy::PlayerAction action;
    auto* obj = BoxPrefab(scene(), stand->BoxSit);
    auto* box = obj ? obj->GetComponent<board::Box>() : nullptr;
    if (!box) return;
    box->SetBoxData(board::EBoxType::Normal, *level, stand->BoxSit, stand->CatSit);
    box->transform().SetLocalPosition({0, 0, 0});
    // Saved once the box has its data, while the action is still open.
    group->SaveGroupState();
    return;
  }
}

}  // namespace debug
