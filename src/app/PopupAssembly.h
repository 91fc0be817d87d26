#pragma once
#include <cstdint>
#include <string>

#include "app/HudLayout.h"
#include "app/UiBuilder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace app {

// A popup as the game lays every one out: under `canvas`, a root named `name` holding the
// popup component of type T and its Main group (the dimmed shade, the common panel, the title
// and the close button), hidden until the popup is opened. The title is a text of the text
// table (0: a title the popup sets itself, empty until then). Tests build popups with this too.
template <typename T>
T* MakePopup(UiBuilder& ui, platform::GameObject* canvas, const std::string& name, std::uint32_t titleId) {
  namespace L = HudLayout;
  auto* root = ui.Stretch(canvas, name);
  auto* main = ui.Stretch(&root->gameObject(), "Main");
  auto* shade = ui.Image(&main->gameObject(), "Shade", "shade", {0, 0}, {1080, 1920});
  shade->color = {0, 0, 0, 0.55f};
  ui.Image(&main->gameObject(), "Panel", "panel", L::PopupPanelPos, L::PopupPanelSize);
  // Without a fixed title the popup fills the title itself.
  auto* titleText = titleId != 0
                        ? ui.Label(&main->gameObject(), "TextTitle", titleId, L::PopupTitlePos, L::PopupTitleSize, 60)
                        : ui.Text(&main->gameObject(), "TextTitle", "", L::PopupTitlePos, L::PopupTitleSize, 60);
  titleText->color = L::PopupTitleColor;
  titleText->bold = true;
  auto* close = ui.Button(&main->gameObject(), "ButtonClose", "btn_close", L::PopupClosePos, L::PopupCloseSize);
  auto* p = root->gameObject().AddComponent<T>();
  p->MainGroup = &main->gameObject();
  p->ThisRectTransform = root;
  ui::Popup::AddClickEvent(&close->gameObject(), [p](platform::GameObject*) { p->ClosePage(); });
  // Every popup lies in the scene hidden until it is opened.
  main->gameObject().SetActive(false);
  return p;
}

}  // namespace app
