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
// Syncing through a folder (2900010-2900024).
inline constexpr std::uint32_t SyncThroughFolder = 2900010;
inline constexpr std::uint32_t StopSyncing = 2900011;
inline constexpr std::uint32_t InTheSyncFolder = 2900012;
inline constexpr std::uint32_t SyncingThrough = 2900013;  // "Syncing through {0}"
inline constexpr std::uint32_t SyncWritten = 2900014;
inline constexpr std::uint32_t SyncTaken = 2900015;       // {0}: computer and time
inline constexpr std::uint32_t SyncChoose = 2900016;      // {0}: computer and time
inline constexpr std::uint32_t SyncOtherOpen = 2900017;   // {0}: computer
inline constexpr std::uint32_t SyncUnreadable = 2900018;  // {0}: why
inline constexpr std::uint32_t SyncMissing = 2900019;     // {0}: the folder
inline constexpr std::uint32_t SyncFailed = 2900020;      // {0}: why
inline constexpr std::uint32_t NoFolderChooser = 2900021;
inline constexpr std::uint32_t SyncKept = 2900022;
inline constexpr std::uint32_t KeepThisComputer = 2900023;
inline constexpr std::uint32_t TakeTheFolders = 2900024;
// What upload and download answer on a computer without cloud storage.
inline constexpr std::uint32_t NoCloudStorage = 2600003;
}  // namespace Texts

}  // namespace services
