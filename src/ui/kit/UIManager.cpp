/*
 * Instantiates interface templates and switches registered objects and root groups on or off.
 */
#include "ui/kit/UIManager.h"

#include "platform/RectTransform.h"
#include "platform/Templates.h"

namespace ui {

platform::GameObject* UIManager::LoadUIPrefab(const std::string& prefabPath) {
  auto* obj = platform::Templates::Instantiate("Prefabs/UI/" + prefabPath, nullptr);
  if (obj && !obj->GetComponent<platform::RectTransform>()) return nullptr;
  return obj;
}

void UIManager::ShowUI(EUINames name, bool on) {
  auto it = DisplayMap.find(name);
  if (it == DisplayMap.end() || !it->second) return;
  it->second->SetActive(on);
  // Showing moves the object behind its siblings in the list; hiding leaves the order alone.
  if (on) it->second->SetAsLastSibling();
}

void UIManager::ShowAllUI(bool on) {
  for (auto& [name, obj] : DisplayMap)
    if (obj) obj->SetActive(on);
}

void UIManager::ShowAllUIRoot(bool on) {
  // TopDialogRoot is not in this list, so top dialogs keep their state.
  for (auto* o : {HudRoot, UIRoot, DialogRoot})
    if (o) o->SetActive(on);
}

}  // namespace ui
