#pragma once
#include <deque>

#include <SDL.h>

#include "platform/DialogService.h"
#include "platform/ServiceLoop.h"

namespace platform {

// The game's alert dialogs as the desktop's own message boxes, over the game window. A request
// is shown on the next pass of the service loop (never inside Show), one at a time; the
// pressed button's action runs when the box closes. Closing the box counts as the negative
// button where there is one, else as the positive one.
class WindowDialogs : public IDialogService {
 public:
  explicit WindowDialogs(SDL_Window* parent);
  ~WindowDialogs() override;
  WindowDialogs(const WindowDialogs&) = delete;
  WindowDialogs& operator=(const WindowDialogs&) = delete;

  void Show(DialogRequest request) override;
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  void ShowNext();
  SDL_Window* parent_;
  std::deque<DialogRequest> waiting_;
  ServiceLoop::Token poll_ = 0;
  bool showing_ = false;
};

}  // namespace platform
