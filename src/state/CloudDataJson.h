#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "state/CloudData.h"

namespace state {

// A snapshot of the player's progress as a file of its own, to carry between machines:
//   {"game": "Tindlers", "kind": "saved progress", "format": 1,
//    "snapshot": {"SaveTime": "2026-03-14T12:00:00Z", "Level": 5, ...},
//    "sha256": "<digest of the snapshot's compact text>"}
// Reading refuses, with a reason a player can act on, a file that is not one of ours, one
// written by a newer format, one whose digest does not match (damaged or cut short), and one
// whose values the game could not hold.
class CloudDataJson {
 public:
  static constexpr int Format = 1;

  static nlohmann::json ToJson(const CloudData& dat);
  static std::optional<CloudData> FromJson(const nlohmann::json& snapshot, std::string* why);

  static std::string ExportText(const CloudData& dat);
  static std::optional<CloudData> ParseExport(const std::string& text, std::string* why);
};

}  // namespace state
