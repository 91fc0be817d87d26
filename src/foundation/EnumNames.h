#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

// Names of an enumeration's values, for reading them from text. Specialise for each
// enumeration read by name:
//
//   template <> struct EnumNames<ERewardType> {
//     static constexpr std::string_view TypeName = "ERewardType";
//     static constexpr std::array<std::pair<std::string_view, ERewardType>, 2> Entries{{
//         {"Gold", ERewardType::Gold}, {"Diamond", ERewardType::Diamond}}};
//   };
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = requires {
  { EnumNames<E>::TypeName } -> std::convertible_to<std::string_view>;
  EnumNames<E>::Entries.size();
};

// The value called `name` (exact spelling), or nothing.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [n, v] : EnumNames<E>::Entries)
    if (n == name) return v;
  return std::nullopt;
}

// The name of `value`, or the empty text when it has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& [n, v] : EnumNames<E>::Entries)
    if (v == value) return n;
  return {};
}

// An enumeration described at run time: its name and its named values.
struct EnumType {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::int64_t>> values;

  template <NamedEnum E>
  static EnumType Of() {
    EnumType t{EnumNames<E>::TypeName, {}};
    for (const auto& [n, v] : EnumNames<E>::Entries) t.values.emplace_back(n, static_cast<std::int64_t>(v));
    return t;
  }
};

}  // namespace foundation
