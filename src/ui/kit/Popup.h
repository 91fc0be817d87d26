#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace ui {

// Base of every popup: it lies in the scene from the start and is shown and hidden in place by
// switching its MainGroup on and off. The one shown last draws on top.
class Popup : public platform::Component {
 public:
  platform::GameObject* MainGroup = nullptr;
  platform::RectTransform* ThisRectTransform = nullptr;

  bool IsShow() const { return _isShow; }
  void SetIsShow(bool v) { _isShow = v; }

  // In slot order: refresh, activation hook, close, open. The activation hook runs each time
  // the popup is shown (and once when it is created); OnDeactivate each time it is hidden.
  virtual void UpdateUI() {}
  virtual void OnActivate() { UpdateUI(); }
  virtual void OnDeactivate() {}
  virtual void ClosePage();
  virtual void Show() { MoveInScreen(); }

  void MoveInScreen();
  void MoveOutScreen();
  void ClosePageNoSound() { MoveOutScreen(); }

  using ClickHandler = std::function<void(platform::GameObject*)>;
  static void AddClickEvent(platform::GameObject* button, ClickHandler handler);
  static void AddDownEvent(platform::GameObject* button, ClickHandler handler);
  static void AddUpEvent(platform::GameObject* button, ClickHandler handler);

  void OnEnable() override { OnActivate(); }

 protected:
  // Waits and sequences started through this component run only while the popup is shown:
  // hiding it cancels them. Null until the popup has a main group.
  platform::Component* WhileShown();

  bool _isShow = false;

 private:
  void ResolveMainGroup();
};

}  // namespace ui
