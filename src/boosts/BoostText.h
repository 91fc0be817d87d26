#pragma once
#include <cstdint>
#include <string>

namespace boosts {

// Text ids of the boost and store screens.
inline constexpr std::uint32_t TextPetUpgrades = 1500001;
inline constexpr std::uint32_t TextPrice = 1500002;
inline constexpr std::uint32_t TextDoubleMoneyDesc = 1500003;
inline constexpr std::uint32_t TextSpeedUpDesc = 1500004;
inline constexpr std::uint32_t TextOpenAllBoxesDesc = 1500005;
inline constexpr std::uint32_t TextTapAutoMergeDesc = 1500006;
inline constexpr std::uint32_t TextDiamondShop = 1500007;
inline constexpr std::uint32_t TextDiamondPack = 1500008;
inline constexpr std::uint32_t TextBoxUpgradeTitle = 1200001;
inline constexpr std::uint32_t TextBoxSpeedTitle = 1200002;
inline constexpr std::uint32_t TextLevel = 1200003;
inline constexpr std::uint32_t TextBoxSpeedContent = 1200023;

// A text with every "{0}" replaced by `arg` (the table's texts use the one placeholder).
inline std::string FillText(std::string text, const std::string& arg) {
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size()))
    text.replace(at, 3, arg);
  return text;
}

}  // namespace boosts
