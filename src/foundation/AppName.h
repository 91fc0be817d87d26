#pragma once
#include <string_view>

namespace foundation {

// The product's name. The folder of the saved game is this name in lower case.
inline constexpr std::string_view AppName = "Tindlers";

}  // namespace foundation
