#pragma once
#include <functional>
#include <string>

namespace platform {

// The desktop's own "choose a folder" dialog. The answer comes later, on the main thread: the
// folder chosen, or nothing with the reason (the player cancelled, or there is no chooser here).
struct FolderChoice {
  bool chosen = false;
  std::string folder;
  bool unavailable = false;  // no chooser on this desktop (as opposed to the player cancelling)
};

class IFolderPicker {
 public:
  virtual ~IFolderPicker() = default;
  virtual void Pick(const std::string& title, std::function<void(FolderChoice)> done) = 0;
};

}  // namespace platform
