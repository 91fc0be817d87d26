/*
 * Shows and hides a popup by switching its main group and _isShow together, so the flag matches
 * what is on screen. MoveInScreen and MoveOutScreen do the work, and ClosePage adds the button
 * sound to hiding. The static Add functions attach touch handlers to a button's listener.
 */
#include "ui/Popup.h"

#include "ui/EventTriggerListener.h"
#include "ui/MusicManager.h"

namespace ui {

void Popup::ResolveMainGroup() {
  // Falls back to the first child when no group was assigned, and keeps the result for later
  // calls.
  if (!MainGroup) MainGroup = gameObject().GetChild(0);
}

void Popup::MoveInScreen() {
  ui::MusicManager::Play(SoundName::BoxShow);
  ResolveMainGroup();
  if (MainGroup) MainGroup->SetActive(true);
  if (ThisRectTransform)
    ThisRectTransform->gameObject().SetAsLastSibling();
  else
    gameObject().SetAsLastSibling();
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

void Popup::AddClickEvent(platform::GameObject* button, ClickHandler handler) {
  // Handlers are appended, so registering the same one twice runs it twice.
  if (button && handler) EventTriggerListener::Get(button)->onClick.push_back(std::move(handler));
}
void Popup::AddDownEvent(platform::GameObject* button, ClickHandler handler) {
  if (button && handler) EventTriggerListener::Get(button)->onDown.push_back(std::move(handler));
}
void Popup::AddUpEvent(platform::GameObject* button, ClickHandler handler) {
  if (button && handler) EventTriggerListener::Get(button)->onUp.push_back(std::move(handler));
}

}  // namespace ui
