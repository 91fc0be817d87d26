#include "board/CatStand.h"

#include <cmath>

#include "board/BoardCursor.h"
#include "board/PlaceManager.h"

namespace board {

void CatStand::Start() {
  // Lower stands draw in front of the ones behind and above them. nearbyint rounds a half to
  // the even neighbour.
  float y = transform().localPosition().y * 100.0f;
  int order = static_cast<int>(std::nearbyint(y));
  if (StandSprite) StandSprite->sortingOrder = order;
  if (StandFrontSprite) StandFrontSprite->sortingOrder = order;
  if (MaskSprite) MaskSprite->sortingOrder = (StandSprite ? StandSprite->sortingOrder : order) + 1;
  ShowMask(false);
}

void CatStand::ShowMask(bool show) {
  if (Mask) Mask->SetActive(show);
}

void CatStand::OnPointerClick(const platform::PointerEvent&) {
  if (auto* cursor = BoardCursor::InstanceIfExists()) cursor->OnStandTapped(this);
}

void CatStand::SetToyObjectAcvie(const std::string& id) {
  for (auto* toy : {BallBlue, BallYellow, Bell, StairL, StairR})
    if (toy) toy->SetActive(false);
  auto& places = PlaceManager::Instance();
  if (WoolGreen) WoolGreen->SetActive(places.ActiveWoolGreen(id));
  if (WoolPurple) WoolPurple->SetActive(places.ActiveWoolPurple(id));
}

}  // namespace board
