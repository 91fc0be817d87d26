#pragma once
#include <functional>

namespace shop {

// Run after a purchase or an advert has paid off.
using BuyAfterDo = std::function<void()>;

}  // namespace shop
