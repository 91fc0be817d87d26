#pragma once
#include <functional>
#include <string>

namespace platform {

// A native alert dialog: title, message and one or two buttons. The buttons' actions run
// when the player presses them, later, on the main thread.
struct DialogRequest {
  std::string title;
  std::string content;
  std::string yesText;
  std::string noText;
  bool hasNoButton = false;
  std::function<void()> onYes;  // may be empty
  std::function<void()> onNo;   // may be empty
};

class IDialogService {
 public:
  virtual ~IDialogService() = default;
  virtual void Show(DialogRequest request) = 0;
};

}  // namespace platform
