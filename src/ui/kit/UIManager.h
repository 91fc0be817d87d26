/*
 * Funnels the typed Create calls into CreateUIEx, varying the path prefix and the parent root.
 * Apart from that, a map from screen names to objects serves showing and hiding. The roots and
 * registered objects are plain pointers that are set from outside.
 */
#pragma once
#include <map>
#include <string>

#include "foundation/PrefabObjectPool.h"
#include "foundation/TSingleton.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace ui {

enum class EUINames { Main = 0, InGame = 1, Store = 2, Options = 3, Paused = 4, StatusBar = 5 };

// Creates interface objects from templates under "Prefabs/UI/" through the template pool;
// in this game it only creates the floating earnings text of the board (CreateHUDEx).
class UIManager : public foundation::TSingleton<UIManager> {
 public:
  platform::Canvas* RootCnavas = nullptr;
  platform::GameObject* HudRoot = nullptr;
  platform::GameObject* UIRoot = nullptr;
  platform::GameObject* DialogRoot = nullptr;
  platform::GameObject* TopDialogRoot = nullptr;
  std::map<EUINames, platform::GameObject*> DisplayMap;
  bool LoadFromPrefab = true;

  static platform::GameObject* LoadUIPrefab(const std::string& prefabPath);

  template <typename T>
  T* CreateUIEx(const std::string& prefabPath, platform::GameObject* parent) {
    auto* obj = foundation::PrefabObjectPool::CreateFromPrefab(prefabPath, parent);
    // Null covers two cases: the pool gave no object, or the object has no T.
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  template <typename T>
  T* CreateUI(const std::string& prefabPath, platform::GameObject* parent) {
    // "Coin" becomes "Prefabs/UI/Coin"; CreateUIEx takes the path as it is.
    return CreateUIEx<T>("Prefabs/UI/" + prefabPath, parent);
  }
  template <typename T>
  T* CreateHUDEx(const std::string& prefabPath) {
    return CreateUIEx<T>(prefabPath, HudRoot);
  }
  template <typename T>
  T* CreateHUD(const std::string& prefabPath) {
    return CreateUI<T>(prefabPath, HudRoot);
  }
  template <typename T>
  T* CreateDialog(const std::string& prefabPath) {
    return CreateUI<T>(prefabPath, DialogRoot);
  }
  template <typename T>
  T* CreateTopDialog(const std::string& prefabPath) {
    return CreateUI<T>(prefabPath, TopDialogRoot);
  }

  // Registering a name again replaces its pointer. Register null before the object is destroyed,
  // since the show methods test for null alone.
  void RegisterUI(EUINames uiName, platform::GameObject* obj) { DisplayMap[uiName] = obj; }
  void ShowUI(EUINames name, bool on);
  void ShowAllUI(bool on);
  void ShowAllUIRoot(bool on);
};

}  // namespace ui
