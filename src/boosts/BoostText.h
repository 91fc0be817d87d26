/*
 * Names the text ids of the boost and store screens and offers a shortcut for texts with a single
 * placeholder, leaving the replacement to the monetization helper.
 */
#pragma once
#include <cstdint>
#include <string>

#include "monetization/StoreText.h"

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

// A table text with its "{0}" replaced by `arg`.
inline std::string FillText(std::string text, const std::string& arg) {
  // The namespace must stay: a plain FillText would find this very function, since {arg} also
  // converts to a string, and recurse without end.
  return monetization::FillText(std::move(text), {arg});
}

}  // namespace boosts
