#pragma once
#include <cstdint>

namespace shop {

// What a shop row offers right now.
enum class ShopElementState : std::int32_t {
  Lock = 0,            // not yet available; shows question marks
  CanBuy = 1,          // for gold, and the wallet holds the price
  MoneyNotEnough = 2,  // for gold, but the wallet is short
  UseDiamondsBuy = 3,  // for diamonds only
};

}  // namespace shop
