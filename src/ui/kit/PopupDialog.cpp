/*
 * Takes waiting dialog requests from the queue and shows them one after another. Update fetches
 * the next request while no dialog is showing, fills in the texts and places the buttons; Press
 * closes the dialog and runs the matching action.
 */
#include "ui/kit/PopupDialog.h"

#include "platform/RectTransform.h"
#include "platform/Services.h"
#include "ui/kit/LocaliztionManager.h"

namespace ui {
namespace {

constexpr std::uint32_t kOkText = 1800125;

}  // namespace

void PopupDialog::Start() {
  // Remembers where the scene put the button, because Update moves it to x = 0 for one-button
  // dialogs.
  if (auto* yes = platform::RectTransform::Of(ButtonYes)) yesX_ = yes->anchoredPosition().x;
  AddClickEvent(ButtonYes, [this](platform::GameObject*) { Press(true); });
  AddClickEvent(ButtonNo, [this](platform::GameObject*) { Press(false); });
}

void PopupDialog::Update() {
  if (IsShow()) return;
  // With a different dialog service, or none, the cast gives null and this popup stays idle.
  auto* dialogs = dynamic_cast<GameDialogs*>(platform::Services::Get<platform::IDialogService>());
  if (!dialogs || dialogs->waiting.empty()) return;
  current_ = std::move(dialogs->waiting.front());
  dialogs->waiting.pop_front();
  if (TextTitle) TextTitle->text = current_.title;
  if (TextContent) TextContent->text = current_.content;
  if (TextYes) TextYes->text = current_.yesText.empty() ? LocaliztionManager::Text(kOkText) : current_.yesText;
  if (TextNo) TextNo->text = current_.noText;
  if (ButtonNo) ButtonNo->SetActive(current_.hasNoButton);
  // One button sits in the middle; two side by side, the positive one on the right.
  if (auto* yes = platform::RectTransform::Of(ButtonYes)) {
    auto pos = yes->anchoredPosition();
    yes->SetAnchoredPosition({current_.hasNoButton ? yesX_ : 0.0f, pos.y});
  }
  Show();
}

void PopupDialog::Press(bool yes) {
  // The request moves to a local, so its action stays alive while it runs and current_ is already
  // empty.
  platform::DialogRequest done = std::move(current_);
  current_ = {};
  ClosePage();
  if (yes && done.onYes) done.onYes();
  if (!yes && done.onNo) done.onNo();
}

}  // namespace ui
