/*
 * Closes the hint before asking for the shop popup; a click from any object other than its button
 * is ignored.
 */
#include "shop/PopupShopTips.h"

#include "ui/kit/Screens.h"

namespace shop {

void PopupShopTips::Start() {
  AddClickEvent(ButtonShop, [this](platform::GameObject* o) { OnClickEvent(o); });
}

void PopupShopTips::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked || clicked != ButtonShop) return;
  ClosePage();
  if (auto* pm = ui::Screens::Popups()) pm->Show(ui::PopupName::Shop);
}

}  // namespace shop
