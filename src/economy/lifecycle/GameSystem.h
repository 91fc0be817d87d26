#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

#include "economy/Lifecycle.h"
#include "foundation/SingletonMono.h"
#include "platform/Animator.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Timers.h"
#include "ui/kit/Screens.h"

namespace shop {
class PopupShop;
}
namespace boosts {
class PopupBoosts;
}
namespace rewards {
class PopupBackEarn;
}

namespace economy {

// Ties the game to the life of the app: loads the wallet, pays offline earnings, runs the
// double-money and free-gift countdowns, handles the back key, pause, resume and quit. The rules
// below it reach its timers through ILifecycle, which it installs.
class GameSystem : public foundation::SingletonMono<GameSystem>, public ILifecycle {
 public:
  static constexpr float MaxDoubleMoneyTime = 86400;
  // Step of the timers.
  static constexpr float delay = 1.0f;
  // Offline earnings: away this long or less pays nothing; longer is capped.
  static constexpr int MinBackEarnSeconds = 60;
  static constexpr int MaxBackEarnSeconds = 7200;
  static constexpr int FreeGiftSeconds = 600;
  // The most double money a player can hold: one more period bought just under the popups' cap.
  static constexpr int MostDoubleMoneySeconds = static_cast<int>(MaxDoubleMoneyTime) + DoubleMoneySeconds;

  int freegifttime = 0;
  float TimerCheckDouble = 0;
  float CheckDoubleMax = 240;
  platform::Animator* AnimatorLigth = nullptr;
  bool CurrentMuteBgm = false;
  bool CurrentMuteSound = false;
  // Given by the scene; no rule here uses them.
  platform::GameObject* Canvas1RectTransform = nullptr;
  platform::GameObject* MoneyEarnGroupRectTransform = nullptr;
  platform::Component* PopupDoubleMoneyScript = nullptr;
  shop::PopupShop* PopupShopScript = nullptr;
  // The welcome-back popup: offline earnings are offered there.
  rewards::PopupBackEarn* PopupBackEarnScript = nullptr;

  int FreeGiftTime() const override { return freegifttime; }
  void SetFreeGiftTime(int value) override;
  void StartFreeGiftTime() override;
  void AddDoubleMoney() override;
  void ShowInterstitialAds() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void CalcBackEarn();
  // Adds an offline payout to the wallet: the base amount, the VIP share and the upgrade share.
  static void PayBackEarn(double earn, bool isVip, double offlineEarnAdd);
  void CheckRecoverDoubleMoney();
  void CalcDoubleMoneyTime();
  void CheckRecoverFreeGiftTime();
  void CalcFreeGiftTime();
  void CheckTutorial();
  void CheckDoubleMoneyNotActive();
  void OnShowAdsBegin();
  void OnShowAdsEnd();

  // Whether this frame's back-key press may send the game to the background (the kit's rule).
  static bool BackKeyLeavesGame(const platform::Scene& scene) { return ui::Screens::BackKeyLeavesGame(scene); }
  // Whole seconds from `then` to the device's now (the device clock's count).
  static std::int32_t SecondsSince(platform::DateTime then) { return platform::Services::Clock().SecondsSince(then); }

 private:
  void StartFreeGiftCountdown();
  void StoreLeaving();
  void MarkTimeAwayPaid();
  platform::TimerHandle freeGiftCountdown_;
  platform::TimerHandle doubleMoneyCountdown_;
  platform::TimerHandle resumeCatchUp_;
  // Between going to the background and paying for the break on return.
  bool awayUnpaid_ = false;
  // When the game came back from the background: the time away ends there, not at the
  // catch-up a moment later.
  std::optional<platform::DateTime> returnedAt_;
  platform::Event<>::Token adsBegin_ = 0;
  platform::Event<>::Token adsEnd_ = 0;
};

}  // namespace economy
