/*
 * Names the numeric text keys so that label code need not repeat bare numbers; there is no logic
 * or state here, and inline constexpr lets many source files include the header without duplicate
 * definitions.
 */
#pragma once
#include <cstdint>

namespace app {

// Text-table ids of the fixed labels the scene's assembly puts up (data/LocalizationData.json).
namespace Texts {
// Each value has to match its entry in the text table. Numbers are not continuous: 1400005 and
// 1400006, for example, have no constant here.
inline constexpr std::uint32_t Shop = 1400001;
inline constexpr std::uint32_t Achievements = 1400002;
inline constexpr std::uint32_t Options = 1400003;
inline constexpr std::uint32_t Boosts = 1400004;
inline constexpr std::uint32_t DoubleMoney = 1400007;
inline constexpr std::uint32_t Upgrade = 1400011;
inline constexpr std::uint32_t NewPet = 1400012;
inline constexpr std::uint32_t NewLand = 1400013;
inline constexpr std::uint32_t OfflineEarnings = 1400014;
inline constexpr std::uint32_t NoFreeStand = 1400015;
inline constexpr std::uint32_t NoMoreMoves = 1400016;
inline constexpr std::uint32_t DailyRewards = 1400017;
inline constexpr std::uint32_t BreadMaker = 1400018;
inline constexpr std::uint32_t PhotoBook = 1400022;
inline constexpr std::uint32_t Ok = 1400026;
inline constexpr std::uint32_t Share = 1400101;
inline constexpr std::uint32_t LuckyBox = 1400102;
inline constexpr std::uint32_t Loading = 1400103;
inline constexpr std::uint32_t Diamonds = 1400104;
inline constexpr std::uint32_t CloudSave = 1400105;
// A different entry from NewPet (1400012), just as Upgrades differs from Upgrade; check which one
// a label needs.
inline constexpr std::uint32_t ANewPet = 1400106;
inline constexpr std::uint32_t RateUs = 1400107;
inline constexpr std::uint32_t AGift = 1400108;
inline constexpr std::uint32_t Vip = 1400109;
inline constexpr std::uint32_t Upgrades = 1400110;
inline constexpr std::uint32_t Leaderboards = 1400115;
// The Message entries have a run of their own from 1400201, apart from the shorter labels such as
// NewLand (1400013).
inline constexpr std::uint32_t NewLandMessage = 1400201;
inline constexpr std::uint32_t DoubleMoneyMessage = 1400202;
inline constexpr std::uint32_t ShopOpenMessage = 1400203;
}  // namespace Texts

}  // namespace app
