/*
 * Maps command names to operations on the debug tools through one static table, Rows(), whose
 * entries pair a description with the function that runs it. RunDebugCommand() strips the
 * argument's quotes, answers status and help itself, and for other names finds the row, checks the
 * argument, looks the tools up, checks the row's need and only then runs it. The functions built
 * by Panel, AdsRow, Camera and Test use a tool pointer unchecked, so they depend on Satisfied()
 * having passed for the same tool set. ToggleDebugPanel() and WriteDebugStatus() do their own
 * lookup and checks.
 */
#include "debug/DebugCommands.h"

#include <functional>
#include <ostream>

#include "boosts/AutoComposePet.h"
#include "debug/Button_OpenURL.h"
#include "debug/DebugAdsStaus.h"
#include "debug/DebugGame.h"
#include "debug/DebugGamePanel.h"
#include "debug/DebugTools.h"
#include "debug/InGameDebug.h"
#include "debug/TestMode.h"
#include "monetization/AdsScript.h"
#include "platform/Scene.h"
#include "ui/PopupManager.h"

namespace debug {
namespace {

using Arg = std::optional<std::string>;
using Needs = DebugCommand::Needs;

// The function may assume that Satisfied() accepted command.needs for the tool set it is given.
// When it returns false it has written the reason to error.
struct Row {
  DebugCommand command;
  std::function<bool(DebugToolSet&, const Arg&, std::string* error)> run;
};

// A command of the main panel without an argument.
Row Panel(const char* name, void (DebugGamePanel::*op)(), const char* usage) {
  // The row outlives this call in the static table, so op is captured by value, and name and
  // usage, kept as bare pointers, must be string literals or live as long.
  return {{name, "", Needs::OpenPanel, usage}, [op](DebugToolSet& t, const Arg&, std::string*) {
            (t.panel->*op)();
            return true;
          }};
}

// The advert row of a network: its type id ("Ads.AdMob") or the network's name ("AdMob").
DebugAdsStaus* RowOf(DebugGamePanel& panel, const std::string& network) {
  // Compares the whole text, case included, and takes the first match in list order. A row whose
  // adapter has gone is passed over.
  for (auto* row : panel.Rows())
    if (auto* ads = row->Adapter(); ads && (ads->GetTypeID() == network || ads->NetworkName() == network)) return row;
  return nullptr;
}

Row AdsRow(const char* name, void (DebugAdsStaus::*op)(), const char* usage) {
  return {{name, "NETWORK", Needs::OpenPanel, usage}, [op](DebugToolSet& t, const Arg& arg, std::string* error) {
            // RunDebugCommand() already refuses a missing NETWORK, since these rows leave
            // fillsField false. An empty one, typed as a pair of quotes, does arrive here and is
            // looked up like any other name.
            auto* row = arg ? RowOf(*t.panel, *arg) : nullptr;
            if (!row) {
              *error = "no advert row '" + arg.value_or("") + "' in the debug panel";
              return false;
            }
            (row->*op)();
            // True means that the row was asked, not that an advert was shown; how the advert
            // ended goes to the row's LastShown.
            return true;
          }};
}

// Needs::OpenCamera makes sure that t.camera is set and open before the function uses it.
Row Camera(const char* name, void (InGameDebug::*op)(), const char* usage) {
  return {{name, "", Needs::OpenCamera, usage}, [op](DebugToolSet& t, const Arg&, std::string*) {
            (t.camera->*op)();
            return true;
          }};
}

// Needs::TestGroup does the same for t.test, which is null in a scene without test mode.
Row Test(const char* name, void (TestMode::*op)(), const char* usage) {
  return {{name, "", Needs::TestGroup, usage}, [op](DebugToolSet& t, const Arg&, std::string*) {
            (t.test->*op)();
            return true;
          }};
}

// Built on the first call and kept for the rest of the run. The order here is the order 'debug
// help' prints, and names must be unique: the search stops at the first match, so a second row of
// the same name would never run.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {{"ShowDebugPanel", "", Needs::Tools, "open the debug panel (F12 in the window)"},
       [](DebugToolSet& t, const Arg&, std::string*) {
         // No null check is needed, because Satisfied() requires the opener for every command.
         // Needs::Tools is the right level, since the panel is normally still closed at this
         // point.
         t.opener->ShowDebugPanel();
         return true;
       }},
      Panel("Close", &DebugGamePanel::Close, "close the debug panel (an advert loop stops with it)"),
      Panel("AddPetLevel", &DebugGamePanel::AddPetLevel,
            "the highest pet level met + 1 (at most 50); the shop's rows follow"),
      Panel("ZeroPetLevel", &DebugGamePanel::ZeroPetLevel,
            "the highest pet level met back to 1; the shop's rows follow"),
      {{"AddExp", "N", Needs::OpenPanel,
        "add the experience in the field (a whole number; any other text changes nothing)", true},
       [](DebugToolSet& t, const Arg& arg, std::string*) {
         // The text stays in the field afterwards, so "AddExp 500" followed by a bare "AddExp"
         // adds 500 twice.
         if (arg) t.panel->ExpAdd = *arg;
         t.panel->AddExp();
         return true;
       }},
      Panel("LevelUp", &DebugGamePanel::LevelUp, "add the experience the player's level needs"),
      Panel("AddGolds", &DebugGamePanel::AddGolds, "add a year of a level-50 pet's earnings"),
      Panel("FreeGiftNow", &DebugGamePanel::FreeGiftNow, "the free gift's wait down to 3 seconds"),
      Panel("ZeroDiamonds", &DebugGamePanel::ZeroDiamonds, "no diamonds"),
      Panel("AddDiamonds", &DebugGamePanel::AddDiamonds, "30 diamonds more"),
      Panel("ShowRewardVideoAds", &DebugGamePanel::ShowRewardVideoAds, "ask the mediation for a rewarded advert"),
      Panel("ShowInterstitialAds", &DebugGamePanel::ShowInterstitialAds, "ask the mediation for an interstitial"),
      Panel("LoopShowAds", &DebugGamePanel::LoopShowAds, "rewarded adverts one after another, until stopped or closed"),
      Panel("StopLoopShowAds", &DebugGamePanel::StopLoopShowAds, "end the advert loop"),
      AdsRow("OnClickReady", &DebugAdsStaus::OnClickReady, "ask that network's adapter itself for a rewarded advert"),
      AdsRow("OnClickInterstitial", &DebugAdsStaus::OnClickInterstitial,
             "ask that network's adapter for an interstitial"),
      Panel("ShowRateUs", &DebugGamePanel::ShowRateUs, "open the rate-us popup"),
      Panel("ResetRateUs", &DebugGamePanel::ResetRateUs, "forget that the player rated the game"),
      Panel("ToggleAutoCompose", &DebugGamePanel::ToggleAutoCompose,
            "automatic merging on or off (boxes drop every frame meanwhile; the saved spawn speed stays)"),
      Panel("SpeedUp", &DebugGamePanel::SpeedUp, "the 2x speed-up's factor + 1 (it counts while its timer runs)"),
      Panel("SpeedDown", &DebugGamePanel::SpeedDown, "that factor - 1, not below 1"),
      Panel("AddSpeedUpTime", &DebugGamePanel::AddSpeedUpTime, "one minute more on the speed-up timer"),
      Panel("ResetBoosts", &DebugGamePanel::ResetBoosts, "every timed boost and double money ends now"),
      Panel("VIPDiscountTimeOver", &DebugGamePanel::VIPDiscountTimeOver, "the first run four days earlier"),
      Panel("VIPDiscountTimeOn", &DebugGamePanel::VIPDiscountTimeOn, "the first run now"),
      Panel("DailyRewardAdvanceToday", &DebugGamePanel::DailyRewardAdvanceToday,
            "the daily reward's test day one day later (the test day stays on for this run)"),
      Panel("DailyRewardDecToday", &DebugGamePanel::DailyRewardDecToday, "the test day one day earlier"),
      Panel("DailyRewardReset", &DebugGamePanel::DailyRewardReset, "the daily rewards from the start, on the real day"),
      Panel("SaveToCloud", &DebugGamePanel::SaveToCloud, "nothing (there is no cloud storage)"),
      Panel("ResetCloud", &DebugGamePanel::ResetCloud, "nothing (there is no cloud storage)"),
      Panel("VIPAdvanceToday", &DebugGamePanel::VIPAdvanceToday, "nothing"),
      {{"OpenURL", "URL", Needs::OpenPanel, "open the link in the browser (the field keeps the last one)", true},
       [](DebugToolSet& t, const Arg& arg, std::string* error) {
         // Satisfied() does not look at the link button for Needs::OpenPanel, so the row tests it
         // here before touching its URL.
         if (!t.link) {
           *error = "the debug panel has no link button";
           return false;
         }
         if (arg) t.link->URL = *arg;
         t.link->OpenURL();
         return true;
       }},
      {{"ShowInGameDebugPanel", "", Needs::Tools, "open the camera panel"},
       [](DebugToolSet&, const Arg&, std::string* error) {
         // The camera panel is opened through the popup manager, so the row asks only for
         // Needs::Tools; with Needs::OpenCamera it could run only when the panel was open already.
         auto* popups = ui::PopupManager::InstanceIfExists();
         if (!popups || !popups->InGameDebugPanel) {
           *error = "this scene has no camera panel";
           return false;
         }
         popups->ShowInGameDebugPanel();
         return true;
       }},
      Camera("IncCameraSize", &InGameDebug::IncCameraSize,
             "the camera's size + 1, at most 26 (kept as the preferred view)"),
      Camera("DecCameraSize", &InGameDebug::DecCameraSize, "the camera's size - 1, at least 8"),
      Camera("MoveUpCamera", &InGameDebug::MoveUpCamera, "the camera one unit higher"),
      Camera("MoveDownCamera", &InGameDebug::MoveDownCamera, "the camera one unit lower"),
      Camera("CloseInGameDebug", &InGameDebug::Close, "close the camera panel"),
      Test("AddLevel", &TestMode::AddLevel, "test mode: the player's level + 1"),
      Test("AddMoney", &TestMode::AddMoney, "test mode: a million gold"),
      {{"SpawnCat", "LEVEL", Needs::TestGroup,
        "test mode: a box of that pet level (1 to 50) on the first free stand; any other text changes nothing", true},
       [](DebugToolSet& t, const Arg& arg, std::string*) {
         if (arg) t.test->InputFieldLv = *arg;
         t.test->SpawnCat();
         return true;
       }},
  };
  return rows;
}

// Tests what every command needs first, then the one tool this command names, and writes the
// reason for the first test that fails. The common test must stay ahead of the switch, which uses
// t.panel without looking for null.
bool Satisfied(const DebugToolSet& t, Needs needs, std::string* error) {
  if (!DebugTools::Enabled() || !t.panel || !t.opener) {
    *error = "the debug tools are off (start tindlers with --debug)";
    return false;
  }
  switch (needs) {
    case Needs::Tools: return true;
    case Needs::OpenPanel:
      if (t.panel->IsOpen()) return true;
      *error = "the debug panel is closed ('debug ShowDebugPanel' opens it)";
      return false;
    case Needs::OpenCamera:
      // Unlike the main panel, the camera panel may still be null here, so the pointer is tested
      // before IsOpen() is called on it.
      if (t.camera && t.camera->IsOpen()) return true;
      *error = "the camera panel is closed ('debug ShowInGameDebugPanel' opens it)";
      return false;
    case Needs::TestGroup:
      if (t.test && t.test->IsShown()) return true;
      *error = "the test group is not shown";
      return false;
  }
  // Each enumerator returns inside the switch; this line only gives the function a result on every
  // path.
  return false;
}

const char* OnOff(bool b) { return b ? "on" : "off"; }

}  // namespace

// Callers here look the tools up anew each time and keep nothing between commands, since the raw
// pointers are good only while the scene keeps those tools.
DebugToolSet DebugToolSet::Find() {
  DebugToolSet t;
  t.panel = DebugGamePanel::Instance();
  t.opener = DebugGame::Instance();
  t.camera = InGameDebug::Instance();
  t.test = TestMode::Instance();
  t.link = Button_OpenURL::Instance();
  return t;
}

const std::vector<DebugCommand>& DebugCommands() {
  // Copies the command half of each row once, on the first call, so that callers can list the
  // commands without access to the functions that run them.
  static const std::vector<DebugCommand> commands = [] {
    std::vector<DebugCommand> out;
    for (auto& r : Rows()) out.push_back(r.command);
    return out;
  }();
  return commands;
}

// Argument errors come before the state of the tools, so "LevelUp 5" is refused for its argument
// even when the debug tools are off. error must not be null, as each failure writes to it
// directly; out is used by status and help only.
bool RunDebugCommand(const std::string& name, const std::optional<std::string>& given, std::ostream& out,
                     std::string* error) {
  std::optional<std::string> arg = given;
  // Removes one outer pair of quotes, so a quoted "a b" becomes a b, and an empty pair becomes an
  // empty argument that still counts as given. The size test keeps a lone quote from serving as
  // both ends, where size() - 2 would wrap around.
  if (arg && arg->size() >= 2 && arg->front() == '"' && arg->back() == '"') arg = arg->substr(1, arg->size() - 2);
  // These two are answered without Satisfied(), so they work with the debug tools off as well.
  if (name == "status" || name == "help") {
    if (arg) {
      *error = "'debug " + name + "' takes no argument";
      return false;
    }
    if (name == "status") {
      WriteDebugStatus(out);
    } else {
      for (auto& r : Rows())
        out << "  " << r.command.name << (*r.command.arg ? std::string(" ") + r.command.arg : "") << ": "
            << r.command.usage << "\n";
    }
    return true;
  }
  for (auto& r : Rows()) {
    if (name != r.command.name) continue;
    const bool takesArg = *r.command.arg != '\0';
    if (arg && !takesArg) {
      *error = "'debug " + name + "' takes no argument";
      return false;
    }
    // OnClickReady without a network stops here, while a bare AddExp goes on, because its field
    // may already hold a number.
    if (takesArg && !r.command.fillsField && !arg) {
      *error = "'debug " + name + "' needs " + r.command.arg;
      return false;
    }
    auto tools = DebugToolSet::Find();
    // The check has to come before run, and both must get the same tool set, or the check would
    // say nothing about the pointers that run uses.
    if (!Satisfied(tools, r.command.needs, error)) return false;
    return r.run(tools, arg, error);
  }
  *error = "no debug command '" + name + "' ('debug help' lists them)";
  return false;
}

void ToggleDebugPanel() {
  auto t = DebugToolSet::Find();
  // Satisfied() is not used because a key press has nowhere to show a reason. Closing needs only
  // the panel; the opener is tested just for opening.
  if (!DebugTools::Enabled() || !t.panel) return;
  if (t.panel->IsOpen())
    t.panel->Close();
  else if (t.opener)
    t.opener->ShowDebugPanel();
}

void WriteDebugStatus(std::ostream& out) {
  auto t = DebugToolSet::Find();
  // The panel is the one tool the report cannot do without. The camera, test and link lines are
  // simply left out when their tool is missing.
  if (!DebugTools::Enabled() || !t.panel) {
    out << "debug tools: off\n";
    return;
  }
  auto& p = *t.panel;
  out << "panel: " << (p.IsOpen() ? "open" : "closed") << "\n";
  out << "exp field: \"" << p.ExpAdd << "\"\n";
  out << "speed up: " << p.SpeedUpText << ", time " << p.SpeedUpTime << "\n";
  out << "auto compose: " << OnOff(boosts::AutoComposePet::IsAutoComposing()) << "\n";
  out << "advert loop: " << OnOff(p.LoopingAds()) << "\n";
  // Prints the texts from each row's last Refresh() and does not ask the adapters again, so a row
  // that has not been updated since shows its older state.
  for (auto* row : p.Rows())
    out << "advert " << row->AdsName << ": remote " << row->AdsRemoteOn << ", ready " << row->IsReady
        << ", interstitial " << row->IsInterstitialVideoReady << ", last shown "
        << (row->LastShown.empty() ? "none" : row->LastShown) << "\n";
  if (t.camera) out << "camera panel: " << (t.camera->IsOpen() ? "open " : "closed ") << t.camera->CameraSize << "\n";
  if (t.test)
    out << "test group: " << (t.test->IsShown() ? "shown" : "hidden") << ", level field \"" << t.test->InputFieldLv
        << "\"\n";
  if (t.link) out << "link: " << t.link->URL << "\n";
  out << "console:\n";
  std::size_t start = 0;
  // Splits the console at its newlines to indent each line. For a, newline, b, newline, start
  // reaches 4, the size of the text, after the second line and the loop ends, so the closing
  // newline adds no empty line. A last line without a newline is printed too, because end then
  // becomes the size.
  while (start < p.DebugConsole.size()) {
    auto end = p.DebugConsole.find('\n', start);
    if (end == std::string::npos) end = p.DebugConsole.size();
    out << "  " << p.DebugConsole.substr(start, end - start) << "\n";
    start = end + 1;
  }
  out << "remote settings:\n";
  for (auto& line : p.RemoteSettingsLog) out << "  " << line << "\n";
}

}  // namespace debug
