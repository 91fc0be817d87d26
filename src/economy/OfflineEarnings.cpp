#include "economy/OfflineEarnings.h"

namespace economy {

namespace {
// The offline rate as the single-precision 0.6 of the tables, widened.
constexpr double kBackEarnRate = 0.6000000000000001;
}  // namespace

double OfflineEarn(double moneyEarn, std::int64_t seconds, std::int64_t doubleMoneySeconds) {
  if (seconds <= 0) return 0;
  const std::int64_t paidSeconds = seconds + DoubledSeconds(seconds, doubleMoneySeconds);
  return kBackEarnRate * (moneyEarn * static_cast<double>(paidSeconds));
}

}  // namespace economy
