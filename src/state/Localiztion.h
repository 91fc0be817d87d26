#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/JsonFields.h"

namespace state {

// One text of "Config/LocalizationData", in the nine interface languages.
struct Localiztion {
  std::uint32_t ID = 0;
  std::string EN;
  std::string ES;
  std::string ZH_TW;
  std::string ZH_CH;
  std::string JA;
  std::string KO;
  std::string DE;
  std::string FR;
  std::string IT;

  // The language codes in column order.
  static constexpr std::array<const char*, 9> Languages = {"EN", "ES", "ZH_TW", "ZH_CH", "JA",
                                                           "KO", "DE", "FR",    "IT"};
  // The text with every "[r]" marker turned into a line break.
  static std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      if (text.compare(i, 3, "[r]") == 0) {
        out += '\n';
        i += 3;
      } else {
        out += text[i++];
      }
    }
    return out;
  }

  // The column of a language code; nullptr for a code that is not one of the nine.
  const std::string* Column(const std::string& code) const {
    const std::array<const std::string*, 9> columns = {&EN, &ES, &ZH_TW, &ZH_CH, &JA,
                                                       &KO, &DE, &FR,    &IT};
    for (std::size_t i = 0; i < Languages.size(); ++i)
      if (code == Languages[i]) return columns[i];
    return nullptr;
  }

  void Read(JsonFields& f) {
    f.Read("ID", ID);
    f.Read("EN", EN);
    f.Read("ES", ES);
    f.Read("ZH_TW", ZH_TW);
    f.Read("ZH_CH", ZH_CH);
    f.Read("JA", JA);
    f.Read("KO", KO);
    f.Read("DE", DE);
    f.Read("FR", FR);
    f.Read("IT", IT);
  }
};

struct AllLocaliztion {
  using Row = state::Localiztion;
  static constexpr const char* ArrayField = "LocaliztionData";
  std::vector<state::Localiztion> LocaliztionData;
  std::vector<Row>& Rows() { return LocaliztionData; }
  const std::vector<Row>& Rows() const { return LocaliztionData; }
};

}  // namespace state
