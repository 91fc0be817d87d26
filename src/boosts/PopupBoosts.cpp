/*
 * Opens the pet-paid upgrades page, redrawing its rows first so prices are current.
 */
#include "boosts/PopupBoosts.h"

#include "boosts/BoostHandler.h"

namespace boosts {

void PopupBoosts::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) { ClosePage(); });
}

void PopupBoosts::Show() {
  for (auto* h : Handlers)
    if (h) h->UpdateUI();
  MoveInScreen();
}

}  // namespace boosts
