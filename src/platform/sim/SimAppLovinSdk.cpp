/*
 * Turns load and show results from `core_` into string messages for one listener, using a rewarded
 * unit and an interstitial unit that share that core.
 */
#include "platform/sim/SimAppLovinSdk.h"

namespace platform {

// `core_` is declared before the unit ids in the class, so it exists by the time AddUnit() runs.
SimAppLovinSdk::SimAppLovinSdk(std::uint64_t seed)
    : core_("AppLovin", seed),
      rewarded_(core_.AddUnit(AdFormat::Rewarded)),
      inter_(core_.AddUnit(AdFormat::Interstitial)) {}

void SimAppLovinSdk::InitializeSdk() {
  core_.SetStarted(true);
  core_.Note("initialised");
}

void SimAppLovinSdk::SetAdListener(const std::string& receiverName,
                                   std::function<void(const std::string&)> onMessage) {
  // Kept for Receiver() only; messages go to `listener_` whatever the name is.
  receiver_ = receiverName;
  listener_ = std::move(onMessage);
}

// Called from a dispatch only.
void SimAppLovinSdk::Send(const std::string& message) {
  // Without a listener the message is dropped, not kept for one set later.
  if (listener_) listener_(message);
}

void SimAppLovinSdk::PreloadInterstitial() {
  core_.Load(inter_, [this](bool filled, const std::string&) { Send(filled ? "LOADEDINTER" : "LOADINTERFAILED"); });
}

void SimAppLovinSdk::LoadRewardedInterstitial() {
  core_.Load(rewarded_,
             [this](bool filled, const std::string&) { Send(filled ? "LOADEDREWARDED" : "LOADREWARDEDFAILED"); });
}

void SimAppLovinSdk::ShowInterstitial() {
  core_.Show(inter_, {[this] { Send("DISPLAYEDINTER"); }, [this](const std::string&) { Send("DISPLAYFAILEDINTER"); },
                      [this](AdViewEnd) {
                        Send("HIDDENINTER");
                        // Comes after HIDDENINTER so the listener hears the end of this ad before
                        // any result of the next load.
                        PreloadInterstitial();
                      }});
}

void SimAppLovinSdk::ShowRewardedInterstitial() {
  core_.Show(rewarded_, {[this] {
                           Send("DISPLAYEDREWARDED");
                           Send("VIDEOBEGAN");
                         },
                         [this](const std::string&) { Send("DISPLAYFAILEDREWARDED"); },
                         [this](AdViewEnd how) {
                           Send("VIDEOSTOPPED");
                           // The reward verdict goes out before HIDDENREWARDED, so a listener that
                           // resumes on the hidden message already knows it.
                           Send(how == AdViewEnd::Completed ? "REWARDAPPROVED" : "USERCLOSEDEARLY");
                           Send("HIDDENREWARDED");
                         }});
}

}  // namespace platform
