#pragma once
#include "foundation/SingletonMono.h"
#include "platform/Animator.h"

namespace economy {

// Ties the game to the life of the app: loads the wallet, pays offline earnings, runs the
// double-money and free-gift countdowns, handles the back key, pause, resume and quit.
class GameSystem : public foundation::SingletonMono<GameSystem> {
 public:
  static constexpr float MaxDoubleMoneyTime = 86400;
  int freegifttime = 0;
  float TimerCheckDouble = 0;
  float CheckDoubleMax = 240;
  platform::Animator* AnimatorLigth = nullptr;
  bool CurrentMuteBgm = false;
  bool CurrentMuteSound = false;

  int FreeGiftTime() const { return freegifttime; }
  void SetFreeGiftTime(int value);
  void StartFreeGiftTime();
  void AddDoubleMoney();
  void ShowInterstitialAds();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void CalcBackEarn();
  void CheckRecoverDoubleMoney();
  void CalcDoubleMoneyTime();
  void CheckRecoverFreeGiftTime();
  void CalcFreeGiftTime();
  void CheckTutorial();
  void CheckDoubleMoneyNotActive();
  void OnShowAdsBegin();
  void OnShowAdsEnd();
};

}  // namespace economy
