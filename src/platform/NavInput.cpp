/*
 * Turns controller buttons, key names and button names into the enums the game acts on, with
 * nullopt for whatever has no meaning. A controller button given by name takes two steps: "a"
 * becomes PadButton::A through PadButtonByName, then Confirm through NavForPad.
 */
#include "platform/NavInput.h"

namespace platform {

std::optional<NavButton> NavForPad(PadButton button) {
  // There is no default case, so compilers that check switches can point out a new button left
  // unmapped.
  switch (button) {
    case PadButton::A: return NavButton::Confirm;
    case PadButton::X: return NavButton::Spawner;
    case PadButton::LeftShoulder: return NavButton::Shop;
    case PadButton::RightShoulder: return NavButton::Boosts;
    case PadButton::DpadUp: return NavButton::Up;
    case PadButton::DpadDown: return NavButton::Down;
    case PadButton::DpadLeft: return NavButton::Left;
    case PadButton::DpadRight: return NavButton::Right;
    case PadButton::B:
    case PadButton::Y: return std::nullopt;
  }
  return std::nullopt;
}

// Names match exactly, in lower case: "Left" gives nullopt, and so does "escape". No key name
// leads to Shop or Boosts.
std::optional<NavButton> NavForKeyName(std::string_view key) {
  if (key == "left") return NavButton::Left;
  if (key == "right") return NavButton::Right;
  if (key == "up") return NavButton::Up;
  if (key == "down") return NavButton::Down;
  if (key == "enter" || key == "space") return NavButton::Confirm;
  if (key == "s") return NavButton::Spawner;
  return std::nullopt;
}

std::optional<PadButton> PadButtonByName(std::string_view name) {
  struct Named {
    std::string_view name;
    PadButton button;
  };
  // Kept apart from the key names because "up" or "left" occurs in both sets.
  static constexpr Named kNames[] = {
      {"a", PadButton::A},
      {"b", PadButton::B},
      {"x", PadButton::X},
      {"y", PadButton::Y},
      {"lb", PadButton::LeftShoulder},
      {"rb", PadButton::RightShoulder},
      {"up", PadButton::DpadUp},
      {"down", PadButton::DpadDown},
      {"left", PadButton::DpadLeft},
      {"right", PadButton::DpadRight},
  };
  for (const auto& n : kNames)
    if (n.name == name) return n.button;
  return std::nullopt;
}

}  // namespace platform
