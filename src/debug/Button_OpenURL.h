#pragma once
#include <string>

#include "debug/DebugInstance.h"

namespace debug {

// A button that opens its address in the player's browser (through the platform's opener,
// which takes only web links and the game's own store link).
class Button_OpenURL : public DebugInstance<Button_OpenURL> {
 public:
  std::string URL;

  // False when there is no opener or it refused the address (it says why in the log).
  bool OpenURL();
};

}  // namespace debug
