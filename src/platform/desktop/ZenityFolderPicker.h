#pragma once
#include <string>

#include "platform/FolderPicker.h"

namespace platform {

// The folder chooser of GNOME-style desktops, `zenity --file-selection --directory`, started
// directly (no shell) on a thread of its own so the game goes on while it is open. Without
// zenity the answer says there is no chooser.
class ZenityFolderPicker : public IFolderPicker {
 public:
  explicit ZenityFolderPicker(std::string program = "zenity") : program_(std::move(program)) {}
  void Pick(const std::string& title, std::function<void(FolderChoice)> done) override;

 private:
  std::string program_;
};

}  // namespace platform
