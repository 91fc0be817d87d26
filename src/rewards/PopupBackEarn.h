#pragma once
#include <cstdint>
#include <string>

#include "economy/AwayReport.h"
#include "monetization/AdShowResult.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace shop {
class Button_CostDiamonds;
}

namespace rewards {

// The gold earned while away (already in the wallet when the popup opens), with the offer to
// make it twice as much for an advert or three times for diamonds. Each amount offered is
// paid beyond its base exactly once, however the popup is left: closed, advert watched or not,
// the app paused in between.
class PopupBackEarnDoubleTips;

class PopupBackEarn : public ui::Popup {
 public:
  static constexpr float VipShare = 0.2f;

  platform::GameObject* ButtonWatch = nullptr;
  platform::GameObject* ButtonClose = nullptr;
  // The paid triple option (a diamond button; its price is set where the popup is laid out).
  shop::Button_CostDiamonds* Button3X = nullptr;
  // The note of what a paid multiple added (given by the scene).
  PopupBackEarnDoubleTips* PopupBackEarnDoubleTipsScript = nullptr;
  double Earn = 0;
  platform::Text* TextGet = nullptr;
  // What happened while away (time, boxes, gold, timers that ran out), kept current while the
  // catch-up is still adding to it.
  platform::Text* TextSummary = nullptr;
  std::string StatCategory = "Game";
  // Who asked last ("BackEarn", "Toaster"); analytics always use StatCategory.
  std::string Category;

  // A second amount while the first is still on offer (the app came back again before the
  // player chose) joins it: the popup offers the sum.
  void ShowBackEarn(double earn, const std::string& category);
  void Reward3X();
  void OnClickEvent(platform::GameObject* clicked);
  // The amount shown and not yet settled.
  bool Offering() const { return offering_; }
  // Adverts asked for and not answered yet (each pays its own amount).
  int AdvertsPending() const { return advertsPending_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // What choosing x (1 to 3) pays beyond the base that was already credited.
  static double ExtraFor(double earn, int x, bool vip);
  // The away report as the popup tells it, one line per kind of thing that happened.
  static std::string SummaryText(const economy::AwayReport::Summary& away);

 private:
  void RewardMoney(double earn, int x);
  void AdsResult(double earn, monetization::AdShowResult result);

  void ShowSummary();
  void EndOffer();

  bool offering_ = false;
  std::uint64_t summaryVersion_ = 0;
  int advertsPending_ = 0;
  std::uint64_t diamondToken_ = 0;
};

}  // namespace rewards
