#pragma once
#include "platform/FolderPicker.h"

namespace platform {

// A chooser that answers what a script told it to, a frame later: a folder, a cancel, or that
// there is no chooser.
class SimFolderPicker : public IFolderPicker {
 public:
  FolderChoice next{false, "", true};
  int asked = 0;
  void Pick(const std::string& title, std::function<void(FolderChoice)> done) override;
};

}  // namespace platform
