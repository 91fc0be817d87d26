#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace monetization {

// Text ids of the store's notices and of its sheet.
inline constexpr std::uint32_t TextPurchaseFailed = 1500010;
inline constexpr std::uint32_t TextPurchaseFailedDetail = 1500011;  // {0} product, {1} reason
inline constexpr std::uint32_t TextNetworkError = 1500012;
inline constexpr std::uint32_t TextNetworkErrorDetail = 1500013;
inline constexpr std::uint32_t TextPurchasing = 1500014;
inline constexpr std::uint32_t TextPurchasingBoxLevel = 1500015;
inline constexpr std::uint32_t TextPurchasingBoxSpeed = 1500016;
inline constexpr std::uint32_t TextBuy = 1500017;
inline constexpr std::uint32_t TextMax = 1500018;
inline constexpr std::uint32_t TextStore = 1500019;
inline constexpr std::uint32_t TextCancel = 1500020;
inline constexpr std::uint32_t TextRestored = 1500021;         // {0} the names of what came back
inline constexpr std::uint32_t TextNothingToRestore = 1500022;
inline constexpr std::uint32_t TextRestoreUnavailable = 1500023;
// The upgrades by name (the boosts' popup titles): {0} the level.
inline constexpr std::uint32_t TextBoxUpgradeName = 1200001;
inline constexpr std::uint32_t TextBoxSpeedName = 1200002;

// A table text with "{0}", "{1}", … replaced by the arguments in order.
inline std::string FillText(std::string text, std::initializer_list<std::string> args) {
  std::size_t i = 0;
  for (const auto& arg : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}

}  // namespace monetization
