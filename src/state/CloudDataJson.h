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

  // Where and when a file was written, beside the snapshot as "from": {"computer", "time",
  // "writer" (a data folder's own id), "open" (the game was still running)}. Shown to the
  // player; a file without it (an older export) reads with an empty origin.
  struct Origin {
    std::string computer;
    platform::DateTime time;
    std::string writer;
    bool open = false;
  };

  static nlohmann::json ToJson(const CloudData& dat);
  static std::optional<CloudData> FromJson(const nlohmann::json& snapshot, std::string* why);

  static std::string ExportText(const CloudData& dat);
  static std::optional<CloudData> ParseExport(const std::string& text, std::string* why);
  static std::string ExportText(const CloudData& dat, const Origin& origin);
  static std::optional<CloudData> ParseExport(const std::string& text, std::string* why, Origin* origin);
};

}  // namespace state
