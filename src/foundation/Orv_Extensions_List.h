#pragma once
#include <cstddef>
#include <vector>

namespace foundation {

class Orv_Extensions_List {
 public:
  // Shrink to `sz` by dropping the tail, or grow to `sz` with copies of `c`. A negative size
  // empties the list.
  template <typename T>
  static void Resize(std::vector<T>& list, long long sz, const T& c = T()) {
    const std::size_t n = sz < 0 ? 0 : static_cast<std::size_t>(sz);
    if (n < list.size()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(n), list.end());
    } else if (n > list.size()) {
      if (n > list.capacity()) list.reserve(n);
      list.insert(list.end(), n - list.size(), c);
    }
  }
};

}  // namespace foundation
