/*
 * Looks up the shared notice titles in the text table by id at each call, keeping no copy.
 */
#include "ui/kit/UIIcons.h"

#include "ui/kit/LocaliztionManager.h"

namespace ui {
namespace {

constexpr std::uint32_t kCoinTitle = 1700001;
constexpr std::uint32_t kDiamondTitle = 1700002;
constexpr std::uint32_t kSpeedUpTitle = 1400008;

}  // namespace

std::string UIIcons::CoinTitle() { return LocaliztionManager::Text(kCoinTitle); }
std::string UIIcons::DiamondTitle() { return LocaliztionManager::Text(kDiamondTitle); }
std::string UIIcons::SpeedUpTitle() { return LocaliztionManager::Text(kSpeedUpTitle); }
// Returned with its placeholder unfilled; the caller puts the factor in.
std::string UIIcons::SpeedUpDescFmt() { return LocaliztionManager::Text(SpeedUpDescFmtId); }

}  // namespace ui
