#pragma once
#include <cstdint>

namespace services {

// Text-table ids of the platform-service screens (data/LocalizationData.json, 1800101-1800125).
namespace Texts {
inline constexpr std::uint32_t Update = 1800101;
inline constexpr std::uint32_t Upload = 1800102;
inline constexpr std::uint32_t Download = 1800103;
inline constexpr std::uint32_t InTheCloud = 1800104;
inline constexpr std::uint32_t OnThisComputer = 1800105;
inline constexpr std::uint32_t NoCloudCopy = 1800106;
inline constexpr std::uint32_t Level = 1800107;
inline constexpr std::uint32_t BestPet = 1800108;
inline constexpr std::uint32_t YourBestHere = 1800109;
inline constexpr std::uint32_t NotSignedIn = 1800110;
// The eleven boards, in the order they are reported.
inline constexpr std::uint32_t FirstBoard = 1800111;
inline constexpr std::uint32_t YourSavedGame = 1800122;
inline constexpr std::uint32_t Leaderboards = 1800123;
inline constexpr std::uint32_t CloudSave = 1800124;
inline constexpr std::uint32_t Ok = 1800125;
// What upload and download answer on a computer without cloud storage.
inline constexpr std::uint32_t NoCloudStorage = 2600003;
}  // namespace Texts

}  // namespace services
