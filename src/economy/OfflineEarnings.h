#pragma once
#include <algorithm>
#include <cstdint>

namespace economy {

// The one rule for what the pets earn while nobody watches, shared by the welcome-back payout
// and the bread maker, so the two can never pay by different rules.
//
// What the pets earned over `seconds` away (already capped) at the offline rate, of which
// double money ran for `doubleMoneySeconds`: each second pays the rate once, and each second
// double money covered pays it twice, so paid double money never lowers what comes back.
double OfflineEarn(double moneyEarn, std::int64_t seconds, std::int64_t doubleMoneySeconds);

// The seconds of a (capped) absence that double money covered.
inline std::int64_t DoubledSeconds(std::int64_t seconds, std::int64_t doubleMoneySeconds) {
  return std::clamp<std::int64_t>(doubleMoneySeconds, 0, std::max<std::int64_t>(seconds, 0));
}

}  // namespace economy
