#pragma once
#include <string>
#include <string_view>

namespace foundation {

// The product's name. The folder of the saved game is this name in lower case.
inline constexpr std::string_view AppName = "Tindlers";

// The installed version as the game names it ("V0.1.0_1"): the version check compares it with
// the published one, and the purchase reports carry it.
std::string AppVersion();

}  // namespace foundation
