#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <ostream>

#include "app/Driver.h"
#include "app/GameScene.h"
#include "app/Startup.h"
#include "app/StoreSetup.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sim/SimDialogService.h"
#include "platform/sim/SimHaptics.h"
#include "platform/sim/SimNetworkState.h"
#include "platform/sim/SimNotificationPoster.h"
#include "shop/PopupShop.h"
#include "shop/ShopElement.h"
#include "state/ConfigTables.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTutorial.h"
#include "ui/kit/GameSounds.h"
#include "ui/kit/Popup.h"

namespace bot {

namespace fs = std::filesystem;
using state::PlayerPrefsManager;

namespace {

// What popups offer, best first: for nothing, and for watching an advert.
struct Offer {
  const char* popup;
  const char* button;
  bool advert;
};
constexpr Offer kOffers[] = {
    {"PopupDailyRewards", "ButtonClaim", false},  // the day's reward
    {"PopupBackEarn", "ButtonWatch", true},       // twice the gold earned while away
    {"PopupRandomRewards", "ButtonAds", true},    // the balloon's boost or golden gifts
    {"PopupSlotBox", "ButtonUpgrade", true},      // the better of the two pets
};
// Then the ways out, in this order.
const std::vector<std::string>& WaysOut() {
  static const std::vector<std::string> names = {"ButtonClose", "ButtonOK", "ButtonCollect", "ButtonKeep",
                                                 "ButtonClaim"};
  return names;
}

// A popup the bot waits out: an advert is playing behind it.
bool IsWait(const std::string& name) { return name == "PopupLoading"; }

std::string ExecutableDir() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : p.parent_path().string();
}

}  // namespace

std::string Bot::InstallServices(const std::string& resourceDir) {
  platform::Services::Reset();
  platform::Log::SetQuiet(true);
  // Nothing of the player's is touched: the save lives in memory and ends with the run.
  platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  platform::Services::Install<platform::IDialogService>(std::make_shared<platform::SimDialogService>());
  platform::Services::Install<platform::IHaptics>(std::make_shared<platform::SimHaptics>());
  platform::Services::Install<platform::INetworkState>(std::make_shared<platform::SimNetworkState>());
  app::InstallNotifications(std::make_shared<platform::SimNotificationPoster>());
  // Adverts load and play to the end, as the simulated networks do by default.
  app::InstallAdNetworks("");
  app::InstallStore("");
  std::string root = resourceDir;
  if (root.empty()) {
    std::error_code ec;
    root = ExecutableDir();
    if (!fs::is_directory(fs::path(root) / "Config", ec)) root = ".";
  }
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>(root));
  auto problems = state::ConfigTables::ValidateAll();
  if (problems.empty()) return {};
  std::string why = "the game's data tables in " + (fs::path(root) / "Config").string() + " are missing or damaged:";
  for (auto& p : problems) why += "\n  " + p;
  return why;
}

Bot::Bot(Options options) : options_(std::move(options)) {}
Bot::~Bot() {
  if (driver_) Do("try quit");
  driver_.reset();
  platform::ProcessState::ResetAll();
}

bool Bot::Do(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (options_.trace) Trace(words, line);
  std::string error;
  if (driver_->Execute(words, &error)) return true;
  if (failure_.empty()) failure_ = "'" + line + "': " + error;
  return false;
}

void Bot::Trace(const std::vector<std::string>& words, const std::string& line) {
  // Runs of frames are written as the seconds they make, so the trace reads as a script.
  if (words[0] == "frames") {
    traceFrames_ += std::stol(words[1]);
    return;
  }
  auto& out = *options_.trace;
  if (traceFrames_ > 0) {
    out << fmt::format("seconds {:g}\n", static_cast<double>(traceFrames_) / app::Driver::FramesPerSecond);
    traceFrames_ = 0;
  }
  out << line << "\n";
}

bool Bot::Clickable(platform::GameObject* obj) {
  if (!obj || obj->IsDestroyed() || !obj->activeInHierarchy()) return false;
  auto* button = obj->GetComponent<platform::Button>();
  return !button || button->interactable;
}

bool Bot::Click(platform::GameObject* obj) {
  if (!Clickable(obj)) return false;
  return Do("click " + obj->Path());
}

bool Bot::Run(const std::function<void(double, const Sample&)>& progress, const std::function<bool()>& stop,
              std::string* error) {
  driver_ = std::make_unique<app::Driver>(out_, err_);
  samples_.clear();
  moves_ = {};
  failure_.clear();
  Do("seed " + std::to_string(options_.seed));
  double played = 0;
  for (const auto& session : options_.plan.Sessions()) {
    const auto at = options_.start + platform::TimeSpan::FromSeconds(session.start);
    // The trusted time answers with the device's clock, so the daily reward comes round.
    if (!Do("clock " + at.ToIso8601()) || !Do("time-server " + at.ToIso8601()) || !Do("start")) break;
    const bool more = PlaySession(session, played, progress, stop);
    played += session.seconds;
    if (!failure_.empty() || !Do("quit") || !more) break;
  }
  if (!failure_.empty()) {
    *error = failure_;
    return false;
  }
  return true;
}

bool Bot::PlaySession(const SessionPlan::Session& s, double playedBefore,
                      const std::function<void(double, const Sample&)>& progress, const std::function<bool()>& stop) {
  const long moves = std::lround(s.seconds / MoveSeconds);
  const long perSample = std::max(1L, std::lround(options_.sampleSeconds / MoveSeconds));
  const long frames = std::lround(MoveSeconds * app::Driver::FramesPerSecond);
  const double total = options_.plan.PlaySeconds();
  const std::string step = "frames " + std::to_string(frames);
  for (long m = 1; m <= moves; ++m) {
    Move();
    if (!failure_.empty() || !Do(step)) return false;
    // A sample now and then, and whenever a level changes.
    auto* wallet = economy::GameInfo::InstanceIfExists();
    const bool changed = !samples_.empty() && (PlayerPrefsManager::MaxLevel() != samples_.back().bestPet ||
                                               (wallet && wallet->Level() != samples_.back().playerLevel));
    if (m % perSample == 0 || m == moves || changed) {
      const double played = playedBefore + static_cast<double>(m) * MoveSeconds;
      samples_.push_back(Look(played));
      if (progress) progress(total > 0 ? played / total : 1, samples_.back());
      if (stop && stop()) return false;
    }
  }
  return true;
}

Sample Bot::Look(double played) const {
  Sample s;
  const auto now = platform::Services::Clock().UtcNow();
  s.day = (now - options_.start).TotalSeconds() / SessionPlan::DaySeconds;
  s.playHours = played / 3600;
  if (auto* wallet = economy::GameInfo::InstanceIfExists()) {
    s.playerLevel = wallet->Level();
    s.gold = wallet->Money();
  }
  s.bestPet = PlayerPrefsManager::MaxLevel();
  s.earned = PlayerPrefsManager::MoneyEarnedTotal();
  s.earning = boosts::PerksManager::TotalMoneyEarnRate() * PlayerPrefsManager::MoneyEarn();
  return s;
}

void Bot::Move() {
  if (Tutorial() || Popups() || Offers() || OpenBox() || Merge() || Shop(false)) return;
  TapSpawner();
}

bool Bot::Tutorial() {
  auto* t = driver_->Game()->Popups()->PopupTutorialScript;
  if (!t || !t->MainGroup || !t->MainGroup->activeInHierarchy()) return false;
  if (Reading("lesson " + std::to_string(t->Step))) return true;
  for (auto* target : {t->ButtonNext, t->ImageClickStep2, t->ImageClickStep3, t->ImageClickStep5})
    if (Clickable(target)) return Click(target);
  // The lesson that needs a merge shows no target of its own: the board takes the drag.
  return false;
}

bool Bot::Popups() {
  auto* pm = driver_->Game()->Popups();
  // The one shown last is on top; the list has no order of showing, so take any shown one.
  for (auto* p : pm->PopupList) {
    if (!p || p->IsDestroyed() || !p->IsShow() || p == pm->PopupTutorialScript) continue;
    return HandlePopup(p);
  }
  seen_.clear();
  return false;
}

bool Bot::HandlePopup(ui::Popup* popup) {
  const std::string& name = popup->gameObject().name();
  if (Reading(name) || IsWait(name)) return true;
  if (popup == shop::PopupShop::Instance() && Shop(true)) return true;
  platform::GameObject* main = popup->MainGroup;
  if (main) {
    for (const auto& offer : kOffers) {
      if (name != offer.popup || (offer.advert && !options_.adverts)) continue;
      if (auto* button = main->Find(offer.button); Clickable(button)) {
        ++moves_.offersTaken;
        return Click(button);
      }
    }
    for (auto& b : WaysOut())
      if (auto* button = main->Find(b); Clickable(button)) {
        ++moves_.popupsClosed;
        return Click(button);
      }
  }
  // Nothing to press: the popup may be on its way in or out. Long enough, and it is a popup
  // a player could not leave either.
  if (seenMoves_ > 60) failure_ = "the popup " + name + " stayed open for a minute with no button to leave it by";
  return true;
}

bool Bot::Reading(const std::string& what) {
  if (what != seen_) {
    seen_ = what;
    seenMoves_ = 0;
  }
  return ++seenMoves_ <= ReadMoves;
}

bool Bot::Offers() {
  auto& scene = driver_->Game()->scene();
  // What to press, and what shows that it offers something now.
  static const std::pair<const char*, const char*> offers[] = {
      {"HUD/Ballnoon", "HUD/Ballnoon"},  // its reward is offered for an advert
      {"HUD/OpenAllBoxButton", "HUD/OpenAllBoxButton"},
      {"HUD/TapToMergePetButton", "HUD/TapToMergePetButton"},
      {"HUD/TopCenterGroup/ButtonDailyReward", "HUD/TopCenterGroup/ButtonDailyReward/TipTodayReward"},
  };
  for (auto [path, sign] : offers) {
    if (!options_.adverts && path == offers[0].first) continue;
    auto* shown = scene.Find(sign);
    if (auto* obj = scene.Find(path); Clickable(obj) && shown && shown->activeInHierarchy()) {
      ++moves_.offersTaken;
      return Click(obj);
    }
  }
  return false;
}

bool Bot::OpenBox() {
  auto& stands = driver_->Game()->Board()->CatStandList;
  for (std::size_t i = 0; i < stands.size(); ++i) {
    auto* box = platform::ChildComponentOf<board::Box>(stands[i]->BoxSit);
    if (!box || platform::ChildComponentOf<board::Cat>(stands[i]->CatSit)) continue;
    ++moves_.boxesOpened;
    return Do("tap-box " + std::to_string(i));
  }
  return false;
}

bool Bot::Merge() {
  auto& stands = driver_->Game()->Board()->CatStandList;
  // The first two stands, in board order, holding pets of the lowest level that has two.
  std::map<int, std::vector<std::size_t>> byLevel;
  for (std::size_t i = 0; i < stands.size(); ++i)
    if (auto* cat = platform::ChildComponentOf<board::Cat>(stands[i]->CatSit);
        cat && cat->Level() < board::Cat::MaxLevel)
      byLevel[cat->Level()].push_back(i);
  for (auto& [level, at] : byLevel) {
    if (at.size() < 2) continue;
    ++moves_.merges;
    return Do("drag " + std::to_string(at[0]) + " " + std::to_string(at[1]));
  }
  return false;
}

bool Bot::Shop(bool open) {
  auto* shop = shop::PopupShop::Instance();
  auto* wallet = economy::GameInfo::InstanceIfExists();
  if (!shop || !wallet) return false;
  auto& board = *driver_->Game()->Board();
  const bool room = board.CheckStandHasEmpty();
  if (open && room) {
    // The free gift first.
    if (Clickable(shop->ButtonGift) && shop->ButtonGiftScript && shop->ButtonGiftScript->interactable &&
        shop->ImageButtonGift && shop->ImageButtonGift->sprite == shop->SpriteButtonGift[0]) {
      ++moves_.offersTaken;
      return Click(shop->ButtonGift);
    }
  }
  // The gold row whose pet earns the most for its price, among those the wallet can pay.
  shop::ShopElement* best = nullptr;
  double bestValue = 0;
  const int stage = driver_->Game()->scene().buildIndex();
  for (auto* row : shop->ShopElementList) {
    if (!row) continue;
    const auto state = row->State();
    if (state != shop::ShopElementState::CanBuy && state != shop::ShopElementState::MoneyNotEnough) continue;
    if (!(row->Cost() > 0) || row->Cost() > wallet->Money()) continue;
    const double value = state::PetManager::Instance().Earn(row->Level, stage) / row->Cost();
    if (!best || value > bestValue) {
      best = row;
      bestValue = value;
    }
  }
  if (!open) {
    // Into the shop only with something to buy and somewhere to put it.
    auto* button = driver_->Game()->scene().Find("HUD/ButtonShop");
    if (!room || !best || !Clickable(button)) return false;
    return Click(button);
  }
  if (room && best && best->ButtonBuy && Clickable(&best->ButtonBuy->gameObject())) {
    ++moves_.petsBought;
    return Click(&best->ButtonBuy->gameObject());
  }
  return false;  // the shop is left by its close button
}

bool Bot::TapSpawner() {
  auto* button = driver_->Game()->scene().Find("HUD/ButtonSpawnBox");
  if (!Clickable(button) || !driver_->Game()->Board()->CheckStandHasEmpty()) return false;
  ++moves_.spawnerTaps;
  return Do("tap-spawner");
}

}  // namespace bot
