#pragma once
#include <optional>
#include <string_view>

namespace platform {

// Playing without a pointer: what the keyboard and a game controller ask of the game. The back
// key is not among them; the keyboard's Escape and the controller's B press the scene's back key.
enum class NavButton {
  Left,
  Right,
  Up,
  Down,
  Confirm,  // pick up, put down, open
  Spawner,  // tap the box spawner
  Shop,
  Boosts,
};

// A game controller's buttons as the game reads them, named after the usual pad layout (A at
// the bottom of the four face buttons); a controller's own labels may differ.
enum class PadButton { A, B, X, Y, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight };

// The one table of what each controller button does; B is the back key and Y does nothing
// (nullopt for both).
std::optional<NavButton> NavForPad(PadButton button);
// Whether a controller button is the back key.
inline bool PadIsBack(PadButton button) { return button == PadButton::B; }

// The names the automation driver uses: "left", "right", "up", "down", "enter", "space", "s"
// for keys (Escape is the back key: "escape"), "a", "b", "x", "y", "lb", "rb", "up", "down",
// "left", "right" for controller buttons (the d-pad).
std::optional<NavButton> NavForKeyName(std::string_view key);
std::optional<PadButton> PadButtonByName(std::string_view name);

}  // namespace platform
