/*
 * Builds the four simulated SDKs, registers them as services and steers their settings by network
 * name. Names are resolved by Find for one network or by Select for one or all, and the setters
 * write straight into the settings of each core found. Configure does the same from JSON, checking
 * each field before storing it. Changed settings are read by the cores at their next load, draw or
 * show.
 */
#include "platform/sim/SimAdNetworks.h"

#include <algorithm>
#include <cctype>

#include "platform/Services.h"

namespace platform {
namespace {

// Goes through unsigned char because tolower is undefined for negative values, which a plain char
// may hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Stores fields as it goes and stops at the first bad one. The library walks object keys in sorted
// order, so advertSeconds is applied before fill, however the text orders them.
bool ApplyOne(SimAdSettings& s, const std::string& where, const nlohmann::json& j, std::string* error) {
  auto bad = [&](const std::string& field, const std::string& wanted) {
    if (error) *error = where + "." + field + " must be " + wanted;
    return false;
  };
  if (!j.is_object()) {
    if (error) *error = where + " must be an object";
    return false;
  }
  for (auto& [key, v] : j.items()) {
    if (key == "fill") {
      if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1) return bad(key, "a number from 0 to 1");
      s.fill = v.get<double>();
    } else if (key == "loadSeconds" || key == "advertSeconds") {
      if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 3600) return bad(key, "seconds from 0 to 3600");
      (key == "loadSeconds" ? s.loadSeconds : s.advertSeconds) = v.get<float>();
    } else if (key == "outcome") {
      // A value that is not a string takes the same path as an unknown word, so both give the same
      // message.
      auto o = v.is_string() ? ParseAdPlayOutcome(v.get<std::string>()) : std::nullopt;
      if (!o) return bad(key, "finished, skipped, failed or leave");
      s.outcome = *o;
    } else if (key == "startFails") {
      if (!v.is_boolean()) return bad(key, "true or false");
      s.startFails = v.get<bool>();
    } else {
      if (error) *error = where + "." + key + " is not a setting";
      return false;
    }
  }
  return true;
}

}  // namespace

// Each network gets its own seed, 1 to 4 for a seed of 1, so their fill draws do not run in step.
SimAdNetworks::SimAdNetworks(std::uint64_t seed)
    : admob_(std::make_shared<SimAdMobSdk>(seed)),
      applovin_(std::make_shared<SimAppLovinSdk>(seed + 1)),
      tapjoy_(std::make_shared<SimTapjoySdk>(seed + 2)),
      vendor_(std::make_shared<SimVendorAdsSdk>(seed + 3)),
      seed_(seed) {}

std::shared_ptr<SimAdNetworks> SimAdNetworks::Install(std::uint64_t seed) {
  auto all = std::make_shared<SimAdNetworks>(seed);
  Services::Install<IAdMobSdk>(all->admob_);
  Services::Install<IAppLovinSdk>(all->applovin_);
  Services::Install<ITapjoySdk>(all->tapjoy_);
  Services::Install<IVendorAdsSdk>(all->vendor_);
  // The same object is registered twice: as the control interface, and under its own type, where
  // Relaunch finds it.
  Services::Install<IAdNetworkControl>(all);
  Services::Install<SimAdNetworks>(all);
  return all;
}

void SimAdNetworks::Relaunch() {
  // This shared pointer keeps the old networks alive after Install has replaced them, so their
  // settings can still be copied.
  auto old = Services::GetShared<SimAdNetworks>();
  if (!old) return;
  auto fresh = Install(old->seed_);
  // Only settings are carried over. The started flag is not among them, so the new SDKs must be
  // initialised again, and the fill draws begin anew from the seed.
  fresh->admob_->Core().Settings() = old->admob_->Core().Settings();
  fresh->applovin_->Core().Settings() = old->applovin_->Core().Settings();
  fresh->tapjoy_->Core().Settings() = old->tapjoy_->Core().Settings();
  fresh->vendor_->Core().Settings() = old->vendor_->Core().Settings();
}

std::vector<std::string> SimAdNetworks::Networks() const { return {"AdMob", "AppLovin", "Tapjoy", "Vendor"}; }

SimAdNetwork* SimAdNetworks::Find(const std::string& network) const {
  std::string n = Lower(network);
  // "Ads.AdMob" becomes "ads.admob" and then "admob".
  if (n.rfind("ads.", 0) == 0) n = n.substr(4);
  if (n == "admob") return &admob_->Core();
  if (n == "applovin") return &applovin_->Core();
  if (n == "tapjoy") return &tapjoy_->Core();
  if (n == "vendor") return &vendor_->Core();
  return nullptr;
}

// An empty result means the name is unknown, which the setters report as false.
std::vector<SimAdNetwork*> SimAdNetworks::Select(const std::string& network) const {
  if (Lower(network) == "all") return {&admob_->Core(), &applovin_->Core(), &tapjoy_->Core(), &vendor_->Core()};
  if (auto* one = Find(network)) return {one};
  return {};
}

bool SimAdNetworks::Configure(const nlohmann::json& simulation, std::string* error) {
  if (!simulation.is_object()) {
    if (error) *error = "simulation must be an object";
    return false;
  }
  if (simulation.contains("seed")) {
    auto& v = simulation["seed"];
    // In parsed JSON this refuses -1 and 1.5 as well as text.
    if (!v.is_number_unsigned()) {
      if (error) *error = "simulation.seed must be a whole number";
      return false;
    }
    const auto seed = v.get<std::uint64_t>();
    // Remembered for Relaunch, which would otherwise go back to the seed given at creation.
    seed_ = seed;
    admob_->Core().Reseed(seed);
    applovin_->Core().Reseed(seed + 1);
    tapjoy_->Core().Reseed(seed + 2);
    vendor_->Core().Reseed(seed + 3);
  }
  // Every network first, then each one's own values over them.
  if (simulation.contains("all"))
    for (auto* n : Select("all"))
      if (!ApplyOne(n->Settings(), "simulation.all", simulation["all"], error)) return false;
  // With a fill of 1 under "all" and 0.5 under "AdMob", AdMob ends at 0.5 and the others at 1.
  for (auto& [key, v] : simulation.items()) {
    if (key == "seed" || key == "all") continue;
    auto* n = Find(key);
    if (!n) {
      if (error) *error = "simulation." + key + " is not a network (AdMob, AppLovin, Tapjoy, Vendor or all)";
      return false;
    }
    if (!ApplyOne(n->Settings(), "simulation." + key, v, error)) return false;
  }
  return true;
}

bool SimAdNetworks::SetFill(const std::string& network, double fill) {
  auto sel = Select(network);
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (sel.empty() || !(fill >= 0 && fill <= 1)) return false;
  for (auto* n : sel) n->Settings().fill = fill;
  return true;
}

bool SimAdNetworks::SetLoadSeconds(const std::string& network, float seconds) {
  auto sel = Select(network);
  if (sel.empty() || !(seconds >= 0 && seconds <= 3600)) return false;
  for (auto* n : sel) n->Settings().loadSeconds = seconds;
  return true;
}

bool SimAdNetworks::SetAdvertSeconds(const std::string& network, float seconds) {
  auto sel = Select(network);
  // The length is read when an advert is shown, so one already playing keeps its old length.
  if (sel.empty() || !(seconds >= 0 && seconds <= 3600)) return false;
  for (auto* n : sel) n->Settings().advertSeconds = seconds;
  return true;
}

bool SimAdNetworks::SetOutcome(const std::string& network, AdPlayOutcome outcome) {
  auto sel = Select(network);
  for (auto* n : sel) n->Settings().outcome = outcome;
  return !sel.empty();
}

std::optional<AdNetworkStatus> SimAdNetworks::Status(const std::string& network) const {
  // Takes a single network: "all" is not a name Find knows, so it gives no status.
  if (auto* n = Find(network)) return n->Status();
  return std::nullopt;
}

}  // namespace platform
