#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "state/Localiztion.h"

namespace state {

// The interface texts by id, read from "Config/LocalizationData" on first use. A small lookup
// for code that needs a text before (or without) the localization manager.
class TextTable : public foundation::Singleton<TextTable> {
 public:
  TextTable();

  // The text of id in the language code's column, with every "[r]" turned into a line break;
  // empty for an unknown id or language.
  std::string Text(std::uint32_t id, const std::string& language = "EN") const;
  const Localiztion* Find(std::uint32_t id) const;
  std::size_t Count() const { return table_.size(); }

 private:
  std::map<std::uint32_t, Localiztion> table_;
};

}  // namespace state
