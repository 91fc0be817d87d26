#pragma once
#include <string>

#include "platform/Component.h"

namespace platform {

// Plays named states. The game only asks which state plays and switches states; the desktop
// backend may give a state a look (a glow that pulses, for instance).
class Animator : public Component {
 public:
  void Play(const std::string& state) {
    current_ = state;
    ++plays_;
  }
  const std::string& CurrentState() const { return current_; }
  int PlayCount() const { return plays_; }
  float speed = 1;

 private:
  std::string current_;
  int plays_ = 0;
};

}  // namespace platform
