#pragma once

namespace economy {

// What the rules below the game's lifecycle may ask of it: the free gift's wait, the double
// money, and the interstitial advert after shopping. GameSystem implements it and installs
// itself as it is created; while there is none (a test that builds a part of the game) the
// caller does without.
class ILifecycle {
 public:
  // One period of double money, in seconds.
  static constexpr int DoubleMoneySeconds = 7200;

  virtual ~ILifecycle() = default;
  // The seconds until the next free gift.
  virtual int FreeGiftTime() const = 0;
  virtual void SetFreeGiftTime(int value) = 0;
  // A gift was taken: the wait starts again.
  virtual void StartFreeGiftTime() = 0;
  virtual void AddDoubleMoney() = 0;
  virtual void ShowInterstitialAds() = 0;
};

namespace Lifecycle {
ILifecycle* Installed();
void Install(ILifecycle* lifecycle);
// Removes the one given, if it is still the installed one.
void Uninstall(const ILifecycle* lifecycle);
}  // namespace Lifecycle

}  // namespace economy
