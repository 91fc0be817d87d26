/*
 * Lets typed commands steer the simulated advert networks and reports their state as text or JSON.
 * RunAdsCommand checks the word count and values before passing a change to the network control
 * service, while DumpAds only reads. Both take adapter state from the advert manager and network
 * state from the control service. The command fails without that service; the dump just leaves out
 * the section whose source is absent.
 */
#include "app/AdsCommands.h"

#include <cstdlib>
#include <ostream>

#include "app/HouseAdvert.h"
#include "monetization/AdsManager.h"
#include "platform/AdNetworkControl.h"
#include "platform/Services.h"

namespace app {
namespace {

// The whole string has to be a number: "0.5x" fails because parsing stops at the x. Empty input is
// refused first, since strtod would stop at the terminator and look like a successful 0.
bool Number(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

const char* YesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

// The words include the command itself at index 0, so arguments start at index 1. Each path that
// returns false has filled error first.
bool RunAdsCommand(const std::vector<std::string>& w, std::ostream& out, std::string* error) {
  const char* usage =
      "'ads' takes fill NETWORK 0..1, load NETWORK SECONDS, length NETWORK SECONDS, "
      "outcome [NETWORK] finished|skipped|failed|leave, viewer on|off, or status";
  auto* control = platform::Services::Get<platform::IAdNetworkControl>();
  if (!control) {
    *error = "this game has no simulated advert networks to drive";
    return false;
  }
  if (w.size() < 2) {
    *error = usage;
    return false;
  }
  const std::string& what = w[1];
  // Returns false as well as setting the message, so "ok || noNetwork(name)" writes the error only
  // when the control turned the name down.
  auto noNetwork = [&](const std::string& n) {
    *error = "no advert network '" + n + "' (AdMob, AppLovin, Tapjoy, Vendor or all)";
    return false;
  };
  if (what == "status" && w.size() == 2) {
    // Without an advert manager the adapter lines are skipped and the network lines still follow.
    if (auto* ads = monetization::AdsManager::InstanceIfExists())
      for (auto* p : ads->AdsProvider) {
        if (!p) continue;
        auto s = p->DebugStatus();
        out << s.typeId << ": " << monetization::AdsScript::AdsStateName(s.state) << ", rewarded ready "
            << YesNo(s.ready) << ", interstitial ready " << YesNo(s.interstitialReady) << ", last result "
            << s.lastResult << "\n";
      }
    for (auto& n : control->Networks())
      if (auto s = control->Status(n))
        out << n << " network: fill " << s->fill << ", outcome " << platform::AdPlayOutcomeName(s->outcome) << ", "
            << s->lastEvent << "\n";
    return true;
  }
  // The viewer is a service of its own, so this installs or removes it without touching the
  // control.
  if (what == "viewer" && w.size() == 3 && (w[2] == "on" || w[2] == "off")) {
    if (w[2] == "on")
      platform::Services::Install<platform::IAdViewer>(std::make_shared<HouseAdvertViewer>());
    else
      platform::Services::Remove<platform::IAdViewer>();
    return true;
  }
  if (what == "outcome" && (w.size() == 3 || w.size() == 4)) {
    // "outcome failed" has three words and applies to all; "outcome Tapjoy failed" has four and
    // names its network. The outcome is the last word either way.
    const std::string& name = w.size() == 4 ? w[2] : std::string("all");
    auto o = platform::ParseAdPlayOutcome(w.back());
    if (!o) {
      *error = "'ads outcome' needs finished, skipped, failed or leave, not '" + w.back() + "'";
      return false;
    }
    return control->SetOutcome(name, *o) || noNetwork(name);
  }
  if ((what == "fill" || what == "load" || what == "length") && w.size() == 4) {
    double v = 0;
    const bool isFill = what == "fill";
    // The limit depends on the command: 1.5 is refused as a fill chance but accepted as a number
    // of seconds.
    if (!Number(w[3], &v) || (isFill && (v < 0 || v > 1)) || (!isFill && (v < 0 || v > 3600))) {
      *error = isFill ? "'ads fill' needs a chance from 0 to 1, not '" + w[3] + "'"
                      : "'ads " + what + "' needs seconds from 0 to 3600, not '" + w[3] + "'";
      return false;
    }
    bool ok = isFill            ? control->SetFill(w[2], v)
              : what == "load" ? control->SetLoadSeconds(w[2], static_cast<float>(v))
                               : control->SetAdvertSeconds(w[2], static_cast<float>(v));
    return ok || noNetwork(w[2]);
  }
  *error = usage;
  return false;
}

// Ordered objects keep keys in the order they are added, so the dump keeps its layout from run to
// run.
nlohmann::ordered_json DumpAds() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  if (auto* ads = monetization::AdsManager::InstanceIfExists()) {
    out["pending"] = ads->PendingRequests();
    out["rotation"] = ads->AutoSwitchAdsCount;
    nlohmann::ordered_json adapters = nlohmann::ordered_json::object();
    for (auto* p : ads->AdsProvider) {
      if (!p) continue;
      auto s = p->DebugStatus();
      // Keyed by type id, so two adapters with the same id would share one entry and the later
      // would win.
      adapters[s.typeId] = {{"state", monetization::AdsScript::AdsStateName(s.state)},
                            {"ready", s.ready},
                            {"interstitialReady", s.interstitialReady},
                            {"showPending", s.showPending},
                            {"lastResult", s.lastResult}};
    }
    out["adapters"] = adapters;
  }
  if (auto* control = platform::Services::Get<platform::IAdNetworkControl>()) {
    nlohmann::ordered_json nets = nlohmann::ordered_json::object();
    for (auto& n : control->Networks())
      if (auto s = control->Status(n))
        nets[n] = {{"fill", s->fill},       {"outcome", platform::AdPlayOutcomeName(s->outcome)},
                   {"shows", s->shows},     {"completed", s->completed},
                   {"showing", s->showing}, {"lastEvent", s->lastEvent}};
    out["networks"] = nets;
  }
  return out;
}

}  // namespace app
