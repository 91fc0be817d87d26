/*
 * Shows and hides a popup by switching its main group, and turns that switch into the popup's
 * activation hooks. ResolveMainGroup finds the group and attaches a small component to it, which
 * forwards enable and disable to the popup and also hosts the routines meant to end on hiding. The
 * click, press and release helpers attach handlers to buttons.
 */
#include "ui/kit/Popup.h"

#include "ui/kit/EventTriggerListener.h"
#include "ui/kit/MusicManager.h"

namespace ui {
namespace {

// Lives on the popup's main group, so it hears the group being switched on and off, and
// whatever it runs dies with the group's deactivation.
class PopupActivation : public platform::Component {
 public:
  void Bind(Popup* p) {
    popup = p;
    alive = p->AliveToken();
  }
  void OnEnable() override {
    if (Live()) popup->OnActivate();
  }
  void OnDisable() override {
    if (Live()) popup->OnDeactivate();
  }

 private:
  // The token is tested before popup is dereferenced, because the group's component can outlive
  // the popup; before Bind, both are null and the hooks do nothing.
  bool Live() const { return popup && alive && *alive && !popup->IsDestroyed(); }
  Popup* popup = nullptr;
  std::shared_ptr<bool> alive;
};

}  // namespace

void Popup::ResolveMainGroup() {
  if (!MainGroup) MainGroup = gameObject().GetChild(0);
  // The lookup keeps this to one component per group however often it is called, so the hooks are
  // not forwarded twice.
  if (MainGroup && !MainGroup->GetComponent<PopupActivation>()) MainGroup->AddComponent<PopupActivation>()->Bind(this);
}

platform::Component* Popup::WhileShown() {
  ResolveMainGroup();
  return MainGroup ? MainGroup->GetComponent<PopupActivation>() : nullptr;
}

void Popup::MoveInScreen() {
  ui::MusicManager::Play(SoundName::BoxShow);
  ResolveMainGroup();
  if (MainGroup) MainGroup->SetActive(true);
  if (ThisRectTransform)
    ThisRectTransform->gameObject().SetAsLastSibling();
  else
    gameObject().SetAsLastSibling();
  // Set last, so a hook running inside SetActive still sees the previous state.
  _isShow = true;
}

void Popup::MoveOutScreen() {
  ResolveMainGroup();
  if (MainGroup) MainGroup->SetActive(false);
  _isShow = false;
}

void Popup::ClosePage() {
  ui::MusicManager::Play(SoundName::Buttons);
  MoveOutScreen();
}

// A null button or an empty handler is skipped; handlers add up, so registering twice runs both.
void Popup::AddClickEvent(platform::GameObject* button, ClickHandler handler) {
  if (button && handler) EventTriggerListener::Get(button)->onClick.push_back(std::move(handler));
}
void Popup::AddDownEvent(platform::GameObject* button, ClickHandler handler) {
  if (button && handler) EventTriggerListener::Get(button)->onDown.push_back(std::move(handler));
}
void Popup::AddUpEvent(platform::GameObject* button, ClickHandler handler) {
  if (button && handler) EventTriggerListener::Get(button)->onUp.push_back(std::move(handler));
}

}  // namespace ui
