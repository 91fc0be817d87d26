/*
 * Turns script lines into actions on the game. Run splits each line into words; Execute finds the
 * matching row in the Commands table, checks and parses the arguments, then calls the row's
 * function. Those functions work on the one game held in game_, which 'start' creates and EndScene
 * destroys, or on process-wide platform services such as the clock and the store, which need no
 * scene. A command refuses by returning false with a message in *error, and Run stops the script
 * at the first refusal.
 */
#include "app/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include "app/AdsCommands.h"
#include "app/Bootstrap.h"
#include "app/DriverServices.h"
#include "app/DriverStore.h"
#include "app/DriverTimeServer.h"
#include "app/Dump.h"
#include "app/GameScene.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "debug/DebugCommands.h"
#include "debug/DebugTools.h"
#include "platform/HitTest.h"
#include "platform/Log.h"
#include "platform/NavInput.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/SimAdNetworks.h"
#include "platform/sim/SimFolderPicker.h"
#ifdef TINDLERS_HAS_DESKTOP
#include "app/DebugPanelView.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SpriteLibrary.h"
#endif

namespace app {
namespace {

// Accepts a whole decimal number and nothing else: from_chars skips no blanks, and the end check
// refuses trailing text such as "12a". from_chars does not take a leading '+', so it is stepped
// over first. A number too big for a long comes back as an error code, so it is refused rather
// than wrapped.
bool ParseLong(const std::string& s, long* out) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (!s.empty() && *b == '+') ++b;
  auto r = std::from_chars(b, e, *out);
  return r.ec == std::errc() && r.ptr == e && b != e;
}

// A finite number; "nan", "inf" and numbers beyond a double are refused.
bool ParseDouble(const std::string& s, double* out) {
  // Needed because strtod converts nothing in an empty string and leaves end on the terminator,
  // which the last test would take for a valid 0.
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  // The terminator test refuses trailing text such as "5s". An overflow like "1e999" makes strtod
  // return infinity, which isfinite turns down along with "inf" and "nan".
  return end && *end == '\0' && std::isfinite(*out);
}

// What 'set KEY float' may store: any float, "nan" and "inf" among them (a damaged save is
// something a script may want to write), but no finite number a float cannot hold.
bool ParseFloat(const std::string& s, float* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (!end || *end != '\0') return false;
  // Converting a finite double outside the float range is undefined behaviour, so "1e39" has to be
  // refused before the cast. NaN and infinity skip this test and convert as they are.
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return false;
  *out = static_cast<float>(v);
  return true;
}

// The longest 'seconds' run: a year of frames.
constexpr double kMostSeconds = 366.0 * 86400;

// Breaks on any run of whitespace, so no word is ever empty, and there is no quoting: a word
// cannot contain a space.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Pointer events take screen positions while board objects live in world space, so the point goes
// through the main camera and its depth is dropped.
platform::Vector2 ScreenOf(platform::Scene& scene, platform::GameObject* obj) {
  return scene.mainCamera().WorldToScreenPoint(obj->transform().position()).XY();
}

}  // namespace

// Keeps references to both streams, so they must outlive the driver: command output goes to out,
// and Run's error messages go to err.
Driver::Driver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
  // Scripted time: the device clock only moves with frames and 'clock' commands.
  auto& clock = platform::Services::Clock();
  // A clock that was already fixed keeps its time, so a start time set before the driver is built
  // survives. Otherwise the current time is frozen, cut to whole seconds.
  if (!clock.IsFixed()) clock.SetFixed(clock.UtcNow().TruncatedToSeconds());
}
Driver::~Driver() { EndScene(); }

// The scene is told to end while the game object still exists, and then the game is destroyed.
// Does nothing when no game runs, so 'start', 'quit' and the destructor can each call it without
// checking.
void Driver::EndScene() {
  if (!game_) return;
  game_->scene().End();
  game_.reset();
}

// Returns false with *error filled when no game runs, when rendering fails, or when the build has
// no desktop renderer. The size is passed on unchecked; the 'screenshot' command limits it before
// calling.
bool Driver::Screenshot(const std::string& path, std::string* error, int width, int height) {
#ifdef TINDLERS_HAS_DESKTOP
  if (!game_) {
    *error = "no game scene is running to take a picture of";
    return false;
  }
  std::string why;
  // A tester's run shows the debug panels that are open, as the window does.
  std::function<void(SDL_Renderer*)> overlay;
  // Without debug tools the overlay stays an empty function, and the picture holds the scene
  // alone.
  if (debug::DebugTools::Enabled()) overlay = [](SDL_Renderer* r) { DrawDebugPanels(r); };
  if (!platform::RenderToPng(game_->scene(), path, width, height, &why, platform::SpriteLibrary::DefaultArtDir(),
                             overlay)) {
    *error = "cannot take the picture " + path + ": " + why;
    return false;
  }
  return true;
#else
  (void)path;
  (void)width;
  (void)height;
  *error = "this build has no renderer for pictures";
  return false;
#endif
}

// Guards the commands whose rows set needsScene, so their functions may use game_ without testing
// it.
bool Driver::RequireScene(std::string* error) {
  if (game_) return true;
  *error = "no game scene is running (use 'start' first)";
  return false;
}

// Returns 0 when the script is read to its end and 2 at the first failure, reported as "name:line:
// message". Commands run before the failure keep their effect.
int Driver::Run(std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Counted before blank and comment lines are skipped, so the reported number matches the line
    // in the script.
    ++number;
    // The cut is made wherever the first '#' stands, even inside an argument, so a script value
    // cannot contain that character.
    auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    auto words = Split(line);
    if (words.empty()) continue;
    std::string error;
    if (!Execute(words, &error)) {
      err_ << scriptName << ":" << number << ": " << error << "\n";
      return 2;
    }
    // The game asked to start again on new progress, as the window does at its next frame.
    if (RelaunchIfAsked(game_)) {
      // game_ can be null after a relaunch was asked for. Going on would dereference it just
      // below, so the script ends here instead.
      if (!game_) {
        err_ << scriptName << ":" << number << ": the game scene did not start again\n";
        return 2;
      }
      // The same two steps that 'start' takes around a launch: the simulated advert networks begin
      // anew, and the scene gets a step of zero seconds before the next script line.
      platform::SimAdNetworks::Relaunch();
      game_->scene().Step(0);
    }
  }
  return 0;
}

// What one argument must look like. The driver checks every argument before the command runs,
// so a bad number is reported the same way for every command and a body reads parsed values.
struct Driver::Arg {
  enum Kind {
    Word,     // any text
    Seconds,  // a number, not negative
    Count,    // a whole number, not negative
    Whole,    // a whole number
    Rest,     // the remaining words, joined by single spaces (the last argument only)
  };
  // Also used to build the command's synopsis and the message for a wrong number of arguments.
  const char* name;  // as the usage shows it
  Kind kind = Word;
  // Read when a Seconds, Count or Whole argument fails its check. Word and Rest cannot fail, so
  // their rows leave it empty.
  const char* what = "";  // what the argument should have been, for the message
};

struct Driver::Command {
  // One parsed argument. text is filled for every kind, number for Seconds, and whole for Count
  // and Whole; a field that does not belong to the kind keeps its 0.
  struct Value {
    std::string text;
    double number = 0;
    long whole = 0;
  };
  using Values = std::vector<Value>;

  const char* name;
  std::vector<Arg> args;
  bool needsScene;  // refused while no game scene runs (checked after the arguments)
  // A plain function pointer, so the lambdas in the table cannot capture anything; they reach the
  // game and the output through the Driver argument. It runs after Execute has checked the
  // arguments, with one Value for each Arg in the same order.
  bool (*run)(Driver&, const Values&, std::string* error);
  const char* usage;

  // The name and argument names as one would type them, for example "drag I J".
  std::string Synopsis() const {
    std::string s = name;
    for (auto& a : args) s += std::string(" ") + a.name;
    return s;
  }
};

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Adding a row is enough for Execute to accept a command and for Help to list it.
const std::vector<Driver::Command>& Driver::Commands() {
  using Values = Command::Values;
  // One row per command: name, arguments, whether it needs a running scene, what it does, usage.
  // clang-format off
  static const std::vector<Command> commands = {
      {"start", {}, false,
       [](Driver& d, const Values&, std::string* error) {
         // A game still running is ended first, so its teardown happens before the statics it may
         // use are wiped below.
         d.EndScene();
         // A fresh process: every static, singleton and cached value is wiped; the store stays.
         platform::ProcessState::ResetAll();
         platform::Services::GameTime().Reset();
         platform::SimAdNetworks::Relaunch();
         d.game_ = LaunchGame();
         if (!d.game_) {
           *error = "the game scene did not start";
           return false;
         }
         d.game_->scene().Step(0);
         return true;
       },
       "start the game scene as a fresh launch would (everything reset but the save)"},
      {"quit", {}, true,
       [](Driver& d, const Values&, std::string*) {
         // The quit message has to come first, because EndScene destroys the game that receives
         // it.
         d.game_->scene().SendApplicationQuit();
         d.EndScene();
         return true;
       },
       "quit the game as the player would and end the scene"},
      {"pause", {}, true,
       [](Driver& d, const Values&, std::string*) {
         d.game_->scene().SendApplicationPause(true);
         return true;
       },
       "send the game to the background"},
      {"resume", {}, true,
       [](Driver& d, const Values&, std::string*) {
         d.game_->scene().SendApplicationPause(false);
         return true;
       },
       "bring the game back from the background"},
      {"seconds", {{"S", Arg::Seconds, "a number of seconds from 0 to 31622400"}}, true,
       [](Driver& d, const Values& a, std::string*) {
         // Rounded to the nearest frame: 0.5 seconds gives 30 frames, 0.01 gives 0.6 and so 1
         // frame, and 0.005 gives 0.3 and so none. The largest accepted value gives 31622400 * 60
         // = 1897344000 frames, which still fits a 32-bit long.
         platform::HeadlessRunner(d.game_->scene(), FramesPerSecond).Frames(std::lround(a[0].number * FramesPerSecond));
         return true;
       },
       "play S game seconds at 60 frames a second; the device clock moves too"},
      {"frames", {{"N", Arg::Count, "a whole number of frames"}}, true,
       [](Driver& d, const Values& a, std::string*) {
         platform::HeadlessRunner(d.game_->scene(), FramesPerSecond).Frames(a[0].whole);
         return true;
       },
       "play N frames of a sixtieth of a second"},
      {"clock", {{"+S|-S|YYYY-MM-DDTHH:MM:SSZ"}}, false,
       [](Driver&, const Values& a, std::string* error) {
         auto& clock = platform::Services::Clock();
         const std::string& t = a[0].text;
         const std::string refusal = "'clock' needs +SECONDS, -SECONDS or YYYY-MM-DDTHH:MM:SSZ, not '" + t + "'";
         // A sign means a move relative to the clock's present time; anything else is read as a
         // date.
         if (t[0] == '+' || t[0] == '-') {
           double s = 0;
           if (!ParseDouble(t, &s)) {
             *error = refusal;
             return false;
           }
           // Kept to the calendar's years 1 to 9999, which also keeps the sum within its ticks.
           static const double last = static_cast<double>(platform::DateTime(9999, 12, 31, 23, 59, 59).Ticks());
           // Summed as doubles, so that a huge S cannot overflow integer ticks before the range is
           // tested.
           const double ticks = static_cast<double>(clock.UtcNow().Ticks()) + s * platform::TimeSpan::TicksPerSecond;
           // An S so large that the product becomes infinite fails this test too, and the clock is
           // left as it was.
           if (!(ticks >= 0 && ticks <= last)) {
             *error = "'clock " + t + "' would move the clock out of the years 1 to 9999";
             return false;
           }
           clock.SetFixed(clock.UtcNow() + platform::TimeSpan::FromSeconds(s));
           return true;
         }
         auto at = platform::DateTime::ParseIso8601(t);
         if (!at) {
           *error = refusal;
           return false;
         }
         clock.SetFixed(*at);
         return true;
       },
       "move the device clock by S seconds, or set it to a UTC time"},
      {"seed", {{"N", Arg::Whole, "a whole number"}}, false,
       [](Driver&, const Values& a, std::string*) {
         // A negative N is valid and wraps to an unsigned seed: -1 becomes 18446744073709551615.
         // The same N gives the same seed.
         platform::Services::Rng().Seed(static_cast<std::uint64_t>(a[0].whole));
         return true;
       },
       "seed the random source"},
      {"set", {{"KEY"}, {"int|float|string"}, {"VALUE", Arg::Rest}}, false,
       [](Driver&, const Values& a, std::string* error) {
         // VALUE takes the rest of the line, so a string may have several words, but they arrive
         // joined by single spaces. At least one word is required, so a script line cannot store
         // an empty string.
         const std::string &key = a[0].text, &kind = a[1].text, &value = a[2].text;
         auto& store = platform::Services::Store();
         if (kind == "int") {
           long v = 0;
           // long may be 64 bits wide, so the range is tested before the cast; 2147483648 is
           // refused instead of turning negative.
           if (!ParseLong(value, &v) || v < INT32_MIN || v > INT32_MAX) {
             *error = "'" + value + "' is not a 32-bit integer";
             return false;
           }
           store.SetInt(key, static_cast<std::int32_t>(v));
         } else if (kind == "float") {
           float v = 0;
           if (!ParseFloat(value, &v)) {
             *error = "'" + value + "' is not a number a float can hold";
             return false;
           }
           store.SetFloat(key, v);
         } else if (kind == "string") {
           store.SetString(key, value);
         } else {
           *error = "'set' kind must be int, float or string, not '" + kind + "'";
           return false;
         }
         return true;
       },
       "write one key of the save directly"},
      {"tap-spawner", {}, true,
       [](Driver& d, const Values&, std::string* error) {
         auto* button = d.game_->scene().Find("HUD/ButtonSpawnBox");
         if (!button) {
           *error = "there is no spawner button";
           return false;
         }
         // The button's own position serves as the screen position, without the camera conversion
         // that objects on the board need.
         auto pos = button->transform().position().XY();
         d.game_->scene().PointerDown(button, pos);
         d.game_->scene().PointerUp(pos, button);
         return true;
       },
       "press the spawner button"},
      {"tap-box", {{"I"}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         board::CatStand* from = d.StandAt(a[0].text, error);
         if (!from) return false;
         auto* box = platform::ChildComponentOf<board::Box>(from->BoxSit);
         // The pet is looked for as well: a stand that has one is refused here even if a box is
         // also found on it.
         if (!box || platform::ChildComponentOf<board::Cat>(from->CatSit)) {
           *error = "stand " + a[0].text + " holds no box";
           return false;
         }
         auto& scene = d.game_->scene();
         auto pos = ScreenOf(scene, &box->gameObject());
         // Press and release come at the same point and go straight to the box, with no hit test.
         // 'tap' is the command that lets the position decide what is touched.
         scene.PointerDown(&box->gameObject(), pos);
         scene.PointerUp(pos, &box->gameObject());
         return true;
       },
       "tap the box on stand I (stands count from 0)"},
      {"drag", {{"I"}, {"J"}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         board::CatStand* from = d.StandAt(a[0].text, error);
         if (!from) return false;
         // Both stands are looked up before any pointer event is sent, so a bad J leaves no
         // half-made drag behind.
         board::CatStand* to = d.StandAt(a[1].text, error);
         if (!to) return false;
         auto* cat = platform::ChildComponentOf<board::Cat>(from->CatSit);
         if (!cat) {
           *error = "stand " + a[0].text + " holds no pet";
           return false;
         }
         auto& scene = d.game_->scene();
         auto start = ScreenOf(scene, &cat->gameObject());
         auto target = ScreenOf(scene, to->CatSit);
         // The order of a real drag: press on the pet, move to the anchor of stand J, release
         // there. The release still names the pet, since that is the object being held. No frame
         // is run here, so anything that needs time waits for 'frames' or 'seconds'.
         scene.PointerDown(&cat->gameObject(), start);
         scene.PointerDrag(target);
         scene.PointerUp(target, &cat->gameObject());
         return true;
       },
       "drag the pet on stand I onto stand J"},
      {"tap", {{"I"}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         board::CatStand* stand = d.StandAt(a[0].text, error);
         if (!stand) return false;
         // Wherever the finger would land on that stand: on its pet, its box or the stand itself.
         auto& scene = d.game_->scene();
         auto pos = ScreenOf(scene, stand->CatSit);
         pos.y += 1;  // just above the anchor, inside whatever stands there
         // The object is found by position, so unlike 'tap-box' and 'drag' this command does not
         // refuse a stand for what it holds.
         platform::GameObject* hit = platform::HitTest(scene, pos);
         scene.PointerDown(hit, pos);
         scene.PointerUp(pos, hit);
         return true;
       },
       "tap stand I where a finger would: its pet (lift it, or put a lifted pet there), its box, or the stand"},
      {"key", {{"left|right|up|down|enter|space|s|escape"}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         auto& scene = d.game_->scene();
         // Escape is the back key and not a navigation key, so it is taken out before the name
         // lookup. An unknown name is refused before the frame below runs.
         if (a[0].text == "escape") scene.PressBackKey();
         else if (auto nav = platform::NavForKeyName(a[0].text)) scene.PressNav(*nav);
         else {
           *error = "no such key: " + a[0].text + " (left, right, up, down, enter, space, s, escape)";
           return false;
         }
         platform::HeadlessRunner(scene, FramesPerSecond).Frames(1);
         return true;
       },
       "press a key as the window hears it, then run one frame"},
      {"pad", {{"a|b|x|y|lb|rb|up|down|left|right"}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         auto button = platform::PadButtonByName(a[0].text);
         if (!button) {
           *error = "no such controller button: " + a[0].text + " (a, b, x, y, lb, rb, up, down, left, right)";
           return false;
         }
         auto& scene = d.game_->scene();
         // Back is tested before navigation. A known button that means neither sends nothing, yet
         // the frame still runs and the command succeeds.
         if (platform::PadIsBack(*button)) scene.PressBackKey();
         else if (auto nav = platform::NavForPad(*button)) scene.PressNav(*nav);
         platform::HeadlessRunner(scene, FramesPerSecond).Frames(1);
         return true;
       },
       "press a game controller's button as the window hears it, then run one frame"},
      {"sync", {{"pick"}, {"FOLDER|cancel|none"}}, false,
       [](Driver&, const Values& a, std::string* error) {
         // The cast gives null when the folder picker in use is not the simulated one, and then
         // there is nothing to script.
         auto* picker = dynamic_cast<platform::SimFolderPicker*>(platform::Services::Get<platform::IFolderPicker>());
         if (a[0].text != "pick" || !picker) {
           *error = a[0].text != "pick" ? "use 'sync pick FOLDER|cancel|none'" : "there is no scripted folder chooser";
           return false;
         }
         // "cancel" and "none" are reserved words here, so a folder with exactly such a name
         // cannot be given by that bare word. The answer is stored in the picker for when the game
         // asks.
         if (a[1].text == "cancel") picker->next = {false, "", false};
         else if (a[1].text == "none") picker->next = {false, "", true};
         else picker->next = {true, a[1].text, false};
         return true;
       },
       "what the folder chooser answers next: that folder, the player cancelling, or no chooser on this desktop"},
      {"click", {{"PATH"}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         auto* obj = d.game_->scene().Find(a[0].text);
         if (!obj) {
           *error = "no object " + a[0].text;
           return false;
         }
         // Find can return an object that is hidden, itself or through a parent. Clicking it would
         // do what no player could, so it is refused with its own message.
         if (!obj->activeInHierarchy()) {
           *error = a[0].text + " is not active";
           return false;
         }
         d.game_->scene().Click(obj);
         return true;
       },
       "click the UI object at PATH, e.g. HUD/ButtonSpawnBox"},
      {"dump", {{"FILE|-"}}, false,
       [](Driver& d, const Values& a, std::string* error) {
         // Saved and shown texts are whatever bytes they hold: what is not UTF-8 is written as
         // U+FFFD rather than stopping the game.
         auto text = DumpState(d.game_.get()).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
         // Flushed at once, so a program reading the output gets the whole dump while the script
         // is still running.
         if (a[0].text == "-") {
           d.out_ << text << "\n";
           d.out_.flush();
           return true;
         }
         // Opening the file empties one that already exists, so each dump replaces the last.
         std::ofstream f(a[0].text);
         if (!f || !(f << text << "\n")) {
           *error = "cannot write " + a[0].text;
           return false;
         }
         return true;
       },
       "write the save as JSON, and while a scene runs its board and UI (- for the output)"},
      {"store", {{"outcome|init|finish|answer|restore|restore-answer [VALUE]", Arg::Rest}}, false,
       [](Driver&, const Values& a, std::string* error) {
         // StoreCommand expects the command's own name as the first word, so the list is rebuilt
         // with it in front of the split arguments.
         std::vector<std::string> words{"store"};
         for (auto& w : Split(a[0].text)) words.push_back(w);
         return StoreCommand(words, error);
       },
       "the simulated store: outcome ask|ok|cancel|declined|unavailable|pending, init ok|failed|silent, finish "
       "on|off, answer buy|cancel, restore, restore-answer ok|failed"},
      {"notification", {{"click TITLE", Arg::Rest}}, false,
       [](Driver&, const Values& a, std::string* error) {
         std::vector<std::string> words{"notification"};
         for (auto& w : Split(a[0].text)) words.push_back(w);
         return NotificationCommand(words, error);
       },
       "click a reminder shown on the desktop (the newest with that title); it reaches the game at the next frame"},
      {"time-server", {{"YYYY-MM-DDTHH:MM:SSZ|off|real"}}, false,
       [](Driver&, const Values& a, std::string* error) { return TimeServerCommand({"time-server", a[0].text}, error); },
       "what the trusted time's web server answers from the next start: that date, no answer, or the real one"},
      {"screenshot", {{"FILE.png [WxH]", Arg::Rest}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         // The picture is 540x960 unless a size is given: the screen is fitted into it, with
         // bars where its shape differs, as the window does.
         auto words = Split(a[0].text);
         long w = 540, h = 960;
         // A Rest argument accepts any number of words from one up, so the upper limit has to be
         // enforced here. words[0] exists because Execute refuses the command without an argument.
         if (words.size() > 2) {
           *error = "'screenshot' takes FILE.png and an optional size WxH";
           return false;
         }
         if (words.size() == 2) {
           // "1080x1920" is cut at index 4 into "1080" and "1920". Both halves must be whole
           // numbers, so "1080x" or "1080x19x20" is refused. The limits also keep the casts to int
           // below lossless.
           auto x = words[1].find('x');
           if (x == std::string::npos || !ParseLong(words[1].substr(0, x), &w) ||
               !ParseLong(words[1].substr(x + 1), &h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
             *error = "'screenshot' needs a size like 1080x1920 (16 to 8192 each), not '" + words[1] + "'";
             return false;
           }
         }
         return d.Screenshot(words[0], error, static_cast<int>(w), static_cast<int>(h));
       },
       "draw the scene offscreen into a PNG picture, 540x960 or the size given"},
      {"try", {{"COMMAND...", Arg::Rest}}, false,
       [](Driver& d, const Values& a, std::string*) {
         // A move that may find nothing to do (no pet on that stand, a button not shown): the
         // script goes on. Long runs of play are written this way.
         std::vector<std::string> words = Split(a[0].text);
         // The refusal is dropped whatever its cause, so a misspelt command after 'try' goes
         // unnoticed as well. A nested 'try' is skipped without running anything, which limits the
         // recursion to one level.
         std::string ignored;
         if (!words.empty() && words[0] != "try") d.Execute(words, &ignored);
         return true;
       },
       "run COMMAND..., and go on with the script even if it is refused"},
      {"ads", {{"fill|load|length|outcome|status ...", Arg::Rest}}, false,
       [](Driver& d, const Values& a, std::string* error) {
         std::vector<std::string> words{"ads"};
         auto rest = Split(a[0].text);
         // RunAdsCommand also gets the name as its first word; the output stream is passed along
         // for what the command prints.
         words.insert(words.end(), rest.begin(), rest.end());
         return RunAdsCommand(words, d.out_, error);
       },
       "drive the simulated advert networks: fill NETWORK 0..1, load NETWORK S, length NETWORK S, "
       "outcome [NETWORK] finished|skipped|failed|leave, viewer on|off, status"},
      {"debug", {{"COMMAND [ARG]", Arg::Rest}}, true,
       [](Driver& d, const Values& a, std::string* error) {
         // The first word is the operation; the rest, as typed, is its argument.
         const std::string& text = a[0].text;
         // "a b c" gives the operation "a" with the argument "b c". With no space the operation is
         // the whole text, because substr accepts npos as a length, and arg stays unset, which
         // differs from an empty argument.
         auto space = text.find(' ');
         std::optional<std::string> arg;
         if (space != std::string::npos) arg = text.substr(space + 1);
         return debug::RunDebugCommand(text.substr(0, space), arg, d.out_, error);
       },
       "run an operation of the debug tools (with --debug): 'debug help' lists them, 'debug status' shows the panels"},
      {"help", {}, false,
       [](Driver& d, const Values&, std::string*) {
         d.out_ << Help();
         d.out_.flush();
         return true;
       },
       "list these commands"},
  };
  // clang-format on
  return commands;
}

// Two passes over the table: the first finds the longest synopsis, the second pads each one to
// that width plus two spaces so the usages line up. With a longest of 10, a synopsis of 6 gets 6
// spaces. The padding cannot go below 2, as no synopsis exceeds the width.
std::string Driver::Help() {
  std::size_t width = 0;
  for (auto& c : Commands()) width = std::max(width, c.Synopsis().size());
  std::string text = "Script commands, one a line ('#' starts a comment):\n";
  for (auto& c : Commands()) {
    auto synopsis = c.Synopsis();
    text += "  " + synopsis + std::string(width + 2 - synopsis.size(), ' ') + c.usage + "\n";
  }
  return text;
}

// Turns a script word into a stand of the running board, or returns null with *error set. It uses
// game_ unchecked, so its callers are commands with needsScene. With 12 stands, 0 to 11 are valid,
// and text that is not a number gets the same message as a number out of range.
board::CatStand* Driver::StandAt(const std::string& word, std::string* error) {
  auto& stands = game_->Board()->CatStandList;
  long i = -1;
  if (!ParseLong(word, &i) || i < 0 || i >= static_cast<long>(stands.size())) {
    *error = "no stand " + word + " (the board has " + std::to_string(stands.size()) + ")";
    return nullptr;
  }
  return stands[static_cast<std::size_t>(i)];
}

// Checks in a fixed order: the name, the number of arguments, each argument's form, then the
// scene. The command's function is not called unless all of them pass, so a refusal up to that
// point changes nothing in the game. 'try' calls this again for the command it wraps.
bool Driver::Execute(const std::vector<std::string>& w, std::string* error) {
  if (w.empty()) {
    *error = "an empty command";
    return false;
  }
  const auto& commands = Commands();
  auto row = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return w[0] == c.name; });
  if (row == commands.end()) {
    *error = "unknown command '" + w[0] + "'";
    return false;
  }
  const Command& cmd = *row;
  const std::size_t n = cmd.args.size();
  // Only the last argument is looked at, so a Rest argument has to end its row.
  const bool variadic = n > 0 && cmd.args.back().kind == Arg::Rest;
  // The name itself counts as a word, hence n + 1. 'drag' has n = 2 and needs exactly 3 words;
  // 'set' ends in Rest with n = 3 and needs 4 or more.
  if (variadic ? w.size() < n + 1 : w.size() != n + 1) {
    if (variadic) {
      std::string args;
      for (auto& a : cmd.args) args += std::string(" ") + a.name;
      *error = "'" + w[0] + "' takes" + args;
    } else {
      *error = "'" + w[0] + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    }
    return false;
  }
  Command::Values values(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Arg& arg = cmd.args[i];
    Command::Value& v = values[i];
    v.text = w[i + 1];
    bool ok = true;
    switch (arg.kind) {
      case Arg::Word: break;
      case Arg::Seconds: ok = ParseDouble(v.text, &v.number) && v.number >= 0 && v.number <= kMostSeconds; break;
      case Arg::Count: ok = ParseLong(v.text, &v.whole) && v.whole >= 0; break;
      case Arg::Whole: ok = ParseLong(v.text, &v.whole); break;
      case Arg::Rest:
        // Starts at i + 2 because w[i + 1] is already in text. For "set k string a b c" the value
        // is argument 2: text begins as "a", then w[4] and w[5] make it "a b c".
        for (std::size_t j = i + 2; j < w.size(); ++j) v.text += " " + w[j];
        break;
    }
    if (!ok) {
      *error = "'" + w[0] + "' needs " + arg.what + ", not '" + v.text + "'";
      return false;
    }
  }
  // Tested last, so a badly written command is reported as such even when no game is running.
  if (cmd.needsScene && !RequireScene(error)) return false;
  return cmd.run(*this, values, error);
}

}  // namespace app
