// Placeholder bodies so the wallet's and the lifecycle's interfaces link before they are written.
#include "economy/GameInfo.h"
#include "economy/GameSystem.h"

namespace economy {

// These setters only change the field in memory: no text is redrawn, nothing is saved, and SetExp
// does not raise the level however large the value.
void GameInfo::SetDiamond(int v) { diamond = v; }
void GameInfo::SetExp(int value) { exp = value; }
void GameInfo::SetLevel(int value) { level = value; }
void GameInfo::Awake() { SetInstance(this); }
void GameInfo::Start() {}
// The position is ignored and the experience lands at once: 5 held plus 3 gained gives 8.
void GameInfo::DoFlyExp(int addExp, platform::Vector3) { SetExp(exp + addExp); }
void GameInfo::CheckDoubleMoeny() {}

// Negative input is held at zero, so -5 stores 0 and readers of the field need no check of their
// own.
void GameSystem::SetFreeGiftTime(int value) { freegifttime = value < 0 ? 0 : value; }
void GameSystem::StartFreeGiftTime() {}
void GameSystem::AddDoubleMoney() {}
void GameSystem::ShowInterstitialAds() {}
void GameSystem::Awake() { SetInstance(this); }
void GameSystem::Start() {}
void GameSystem::Update() {}
void GameSystem::OnApplicationPause(bool) {}
void GameSystem::OnApplicationQuit() {}
void GameSystem::CalcBackEarn() {}
void GameSystem::CheckRecoverDoubleMoney() {}
void GameSystem::CalcDoubleMoneyTime() {}
void GameSystem::CheckRecoverFreeGiftTime() {}
void GameSystem::CalcFreeGiftTime() {}
void GameSystem::CheckTutorial() {}
void GameSystem::CheckDoubleMoneyNotActive() {}
void GameSystem::OnShowAdsBegin() {}
void GameSystem::OnShowAdsEnd() {}

}  // namespace economy
