#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debug/DebugInstance.h"
#include "monetization/AdShowResult.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace platform {
class IRemoteConfig;
class ITapjoySdk;
}  // namespace platform

namespace debug {

class DebugAdsStaus;

// The tester's panel: one operation per button, a console of what the adverts answered, the
// live list of advert adapters and the remote configuration's events. It removes itself when
// the scene starts unless the game runs with the debug tools (DebugTools::Enabled), so no player
// ever meets it; with them it starts closed and DebugGame opens it.
//
// The operations change the saved game directly, each as one player action. The panel holds
// its texts as plain strings: whoever draws it (the window's overlay, the driver's 'debug
// status') reads them.
class DebugGamePanel : public DebugInstance<DebugGamePanel> {
 public:
  // Height of one advert row in the list.
  static constexpr float RowHeight = 180;
  // The console keeps this many of its newest lines.
  static constexpr std::size_t ConsoleLines = 200;

  // The experience field (AddExp).
  std::string ExpAdd;
  std::string DebugConsole;
  platform::Template AdsRowTemplate;
  platform::GameObject* DebugAdsList = nullptr;
  std::string SpeedUpText;
  std::string SpeedUpTime;
  // The remote configuration's events since the panel started, oldest first.
  std::vector<std::string> RemoteSettingsLog;

  void AddPetLevel();
  void ZeroPetLevel();
  void AddExp();
  void LevelUp();
  void AddGolds();
  void FreeGiftNow();
  void ShowRewardVideoAds();
  void ShowInterstitialAds();
  void LoopShowAds();
  // Ends the advert loop; the advert playing still reports into the console.
  void StopLoopShowAds();
  void ShowRateUs();
  void ToggleAutoCompose();
  void SpeedUp();
  void SpeedDown();
  void AddSpeedUpTime();
  void ZeroDiamonds();
  void AddDiamonds();
  void ResetBoosts();
  void VIPDiscountTimeOver();
  void VIPDiscountTimeOn();
  void ResetRateUs();
  void DailyRewardAdvanceToday();
  void DailyRewardDecToday();
  void DailyRewardReset();
  // Kept for the buttons of those names; there is nothing behind them.
  void SaveToCloud() {}
  void ResetCloud() {}
  void VIPAdvanceToday() {}
  void Close();

  void AdsResult(monetization::AdShowResult result);
  void LoopShowAdsResult(monetization::AdShowResult result);

  bool IsOpen() const;
  bool LoopingAds() const { return looping_; }
  // The rows of the advert list, in the mediation's order.
  std::vector<DebugAdsStaus*> Rows() const;
  void AppendConsole(const std::string& text);

  void Start() override;
  void Update() override;
  void OnDisable() override { StopLoopShowAds(); }
  void OnDestroy() override;

 private:
  void RefreshSpeedTexts();
  void AddRemoteLine(const std::string& line);
  monetization::AdShowOptions Callback(void (DebugGamePanel::*handler)(monetization::AdShowResult));

  bool looping_ = false;
  // A loop result came in: the next advert is asked for on the following frame, never from
  // inside the answer.
  bool loopNext_ = false;
  std::shared_ptr<platform::IRemoteConfig> remote_;
  platform::Event<>::Token beforeFetch_ = 0, changed_ = 0;
  std::uint64_t completed_ = 0;
  std::shared_ptr<platform::ITapjoySdk> tapjoy_;
  platform::Event<>::Token tapjoyOk_ = 0, tapjoyFailed_ = 0;
};

}  // namespace debug
