/*
 * Finds the first free stand in the board's stand list and puts a new box there. Failure comes
 * back as null, so a caller can hold back payment until a box exists.
 */
#include "shop/ShopBoard.h"

#include "board/Box.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace shop {

board::CatStand* ShopBoard::FirstEmptyStand() {
  auto* group = board::CatObjectGroup::InstanceIfExists();
  if (!group) return nullptr;
  for (auto* stand : group->CatStandList)
    if (board::CatObjectGroup::IsEmpty(stand)) return stand;
  return nullptr;
}

board::Box* ShopBoard::PlaceBox(const platform::Template& prefab, board::EBoxType type, int level, bool open) {
  auto* stand = FirstEmptyStand();
  if (!stand) return nullptr;
  if (!prefab) {
    platform::Log::Warning("Shop has no box template; nothing placed");
    return nullptr;
  }
  auto& scene = stand->scene();
  platform::GameObject* obj = prefab(scene, stand->BoxSit);
  auto* box = obj ? obj->GetComponent<board::Box>() : nullptr;
  if (!box) {
    // A copy without a Box component is destroyed, so a failed placement leaves no stray object on
    // the stand.
    if (obj) scene.Destroy(obj);
    platform::Log::Warning("Shop box template made no box; nothing placed");
    return nullptr;
  }
  box->SetBoxData(type, level, stand->BoxSit, stand->CatSit);
  box->transform().SetLocalPosition({0, 0, 0});
  if (open) box->CommonDo();
  // Saving comes last, after the box has its data and has been opened if asked.
  if (auto* group = board::CatObjectGroup::InstanceIfExists()) group->SaveGroupState();
  return box;
}

}  // namespace shop
