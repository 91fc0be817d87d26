#pragma once
#include <string>
#include <vector>

#include "state/ConfigTableSet.h"

namespace state {

// The start-up gate for the game's data: reads all eight config tables and says what is
// wrong with them, so the game can refuse to start rather than play on empty tables.
class ConfigTables {
 public:
  struct LoadResult {
    ConfigTableSet tables;
    // One line per table that is missing or does not parse, naming its resource.
    std::vector<std::string> problems;
  };

  // Reads every table through FileModel from the installed resources.
  static LoadResult Load();

  // Every problem with the installed tables: missing or unparsable resources, then the content
  // rules of ConfigCheck (row counts, keys, ranges, places, tiers, texts). Empty means the
  // game can start. Each line names the resource ("Config/PetData: ...").
  static std::vector<std::string> ValidateAll();

  // Only whether each table is present and parses, without the content rules.
  static std::vector<std::string> ValidateLoadable();

  // What stops the game at start: a table that is missing, does not parse, or has no rows at
  // all. A fault in the content (a text left blank in one language, an odd value) does not:
  // the game plays on with its neutral answers, and ValidateAll, run by the resource tool's
  // check and the suite, keeps such a table from shipping.
  static std::vector<std::string> ValidateForStart();
};

}  // namespace state
