/*
 * Queues dialog requests and shows them as blocking SDL message boxes. Show only stores the
 * request; the service loop polls ShowNext, which takes the oldest one, waits for a button and
 * then runs the matching action.
 */
#include "platform/desktop/WindowDialogs.h"

#include "platform/Log.h"

namespace platform {

WindowDialogs::WindowDialogs(SDL_Window* parent) : parent_(parent) {
  poll_ = ServiceLoop::AddPoll([this] { ShowNext(); });
}

// The poll captures this, so it must not outlive the object.
WindowDialogs::~WindowDialogs() { ServiceLoop::RemovePoll(poll_); }

void WindowDialogs::Show(DialogRequest request) { waiting_.push_back(std::move(request)); }

void WindowDialogs::ShowNext() {
  // The call that shows the box blocks, so a pass made while it is open must not open a second
  // one.
  if (showing_ || waiting_.empty()) return;
  DialogRequest r = std::move(waiting_.front());
  waiting_.pop_front();
  const std::string yes = r.yesText.empty() ? "OK" : r.yesText;
  SDL_MessageBoxButtonData buttons[2];
  int count = 0;
  if (r.hasNoButton) {
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, r.noText.c_str()};
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()};
  } else {
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1,
                        yes.c_str()};
  }
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parent_;
  box.title = r.title.c_str();
  box.message = r.content.c_str();
  box.numbuttons = count;
  box.buttons = buttons;
  int pressed = -1;
  showing_ = true;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    Log::Warning("A dialog could not be shown ({0}): {1}: {2}", SDL_GetError(), r.title, r.content);
    pressed = r.hasNoButton ? 0 : 1;
  }
  showing_ = false;
  // The button ids are 1 for yes and 0 for no; -1 means the box closed without a button, which
  // counts as no where there is one.
  const bool yesPressed = pressed == 1 || (pressed < 0 && !r.hasNoButton);
  if (yesPressed) {
    if (r.onYes) r.onYes();
  } else if (r.onNo) {
    r.onNo();
  }
}

}  // namespace platform
