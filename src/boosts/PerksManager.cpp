#include "boosts/PerksManager.h"

#include "platform/SceneManager.h"
#include "platform/Services.h"

namespace boosts {

float PerksManager::SpeedUpRatio() {
  return platform::Services::Store().GetFloat(
      "Stage" + std::to_string(platform::SceneManager::ActiveBuildIndex()) + "SpeedUpRatio", 1.0f);
}

double PerksManager::TotalMoneyXRate() {
  double r = 1.0 + MoneyEarnGlobalRate();
  if (platform::Services::Store().GetInt("DoubleMoneyTime", 0) > 0) r *= 2;
  return r;
}

}  // namespace boosts
