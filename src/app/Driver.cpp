#include "app/Driver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AdsCommands.h"
#include "app/Dump.h"
#include "app/GameScene.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#ifdef TINDLERS_HAS_DESKTOP
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SpriteLibrary.h"
#endif

namespace app {
namespace {

bool ParseLong(const std::string& s, long* out) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (!s.empty() && *b == '+') ++b;
  auto r = std::from_chars(b, e, *out);
  return r.ec == std::errc() && r.ptr == e && b != e;
}

bool ParseDouble(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

platform::Vector2 ScreenOf(platform::Scene& scene, platform::GameObject* obj) {
  return scene.mainCamera().WorldToScreenPoint(obj->transform().position()).XY();
}

}  // namespace

Driver::Driver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
  // Scripted time: the device clock only moves with frames and 'clock' commands.
  auto& clock = platform::Services::Clock();
  if (!clock.IsFixed()) clock.SetFixed(clock.UtcNow().TruncatedToSeconds());
}
Driver::~Driver() { EndScene(); }

void Driver::EndScene() {
  if (!game_) return;
  game_->scene().End();
  game_.reset();
}

bool Driver::Screenshot(const std::string& path, std::string* error) {
#ifdef TINDLERS_HAS_DESKTOP
  if (!game_) {
    *error = "no game scene is running to take a picture of";
    return false;
  }
  std::string why;
  if (!platform::RenderToPng(game_->scene(), path, 540, 960, &why, platform::SpriteLibrary::DefaultArtDir())) {
    *error = "cannot take the picture " + path + ": " + why;
    return false;
  }
  return true;
#else
  (void)path;
  *error = "this build has no renderer for pictures";
  return false;
#endif
}

bool Driver::RequireScene(std::string* error) {
  if (game_) return true;
  *error = "no game scene is running (use 'start' first)";
  return false;
}

int Driver::Run(std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    auto words = Split(line);
    if (words.empty()) continue;
    std::string error;
    if (!Execute(words, &error)) {
      err_ << scriptName << ":" << number << ": " << error << "\n";
      return 2;
    }
  }
  return 0;
}

bool Driver::Execute(const std::vector<std::string>& w, std::string* error) {
  const std::string& cmd = w[0];
  auto arity = [&](std::size_t n) {
    if (w.size() == n + 1) return true;
    *error = "'" + cmd + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  if (cmd == "start") {
    if (!arity(0)) return false;
    EndScene();
    // A fresh process: every static, singleton and cached value is wiped; the store stays.
    platform::ProcessState::ResetAll();
    platform::Services::GameTime().Reset();
    game_ = GameScene::Create();
    game_->scene().Step(0);
    return true;
  }
  if (cmd == "quit") {
    if (!arity(0) || !RequireScene(error)) return false;
    game_->scene().SendApplicationQuit();
    EndScene();
    return true;
  }
  if (cmd == "pause" || cmd == "resume") {
    if (!arity(0) || !RequireScene(error)) return false;
    game_->scene().SendApplicationPause(cmd == "pause");
    return true;
  }
  if (cmd == "seconds" || cmd == "frames") {
    if (!arity(1)) return false;
    long frames = 0;
    if (cmd == "frames") {
      if (!ParseLong(w[1], &frames) || frames < 0) {
        *error = "'frames' needs a whole number of frames, not '" + w[1] + "'";
        return false;
      }
    } else {
      double s = 0;
      if (!ParseDouble(w[1], &s) || s < 0) {
        *error = "'seconds' needs a number of seconds, not '" + w[1] + "'";
        return false;
      }
      frames = std::lround(s * FramesPerSecond);
    }
    if (!RequireScene(error)) return false;
    platform::HeadlessRunner(game_->scene(), FramesPerSecond).Frames(frames);
    return true;
  }
  if (cmd == "clock") {
    if (!arity(1)) return false;
    auto& clock = platform::Services::Clock();
    const std::string& a = w[1];
    if (a[0] == '+' || a[0] == '-') {
      double s = 0;
      if (!ParseDouble(a, &s)) {
        *error = "'clock' needs +SECONDS, -SECONDS or YYYY-MM-DDTHH:MM:SSZ, not '" + a + "'";
        return false;
      }
      clock.SetFixed(clock.UtcNow() + platform::TimeSpan::FromSeconds(s));
      return true;
    }
    auto t = platform::DateTime::ParseIso8601(a);
    if (!t) {
      *error = "'clock' needs +SECONDS, -SECONDS or YYYY-MM-DDTHH:MM:SSZ, not '" + a + "'";
      return false;
    }
    clock.SetFixed(*t);
    return true;
  }
  if (cmd == "seed") {
    long n = 0;
    if (!arity(1)) return false;
    if (!ParseLong(w[1], &n)) {
      *error = "'seed' needs a whole number, not '" + w[1] + "'";
      return false;
    }
    platform::Services::Rng().Seed(static_cast<std::uint64_t>(n));
    return true;
  }
  if (cmd == "set") {
    if (w.size() < 4) {
      *error = "'set' takes KEY int|float|string VALUE";
      return false;
    }
    std::string value = w[3];
    for (std::size_t i = 4; i < w.size(); ++i) value += " " + w[i];
    auto& store = platform::Services::Store();
    if (w[2] == "int") {
      long v = 0;
      if (!ParseLong(value, &v) || v < INT32_MIN || v > INT32_MAX) {
        *error = "'" + value + "' is not a 32-bit integer";
        return false;
      }
      store.SetInt(w[1], static_cast<std::int32_t>(v));
    } else if (w[2] == "float") {
      double v = 0;
      if (!ParseDouble(value, &v)) {
        *error = "'" + value + "' is not a number";
        return false;
      }
      store.SetFloat(w[1], static_cast<float>(v));
    } else if (w[2] == "string") {
      store.SetString(w[1], value);
    } else {
      *error = "'set' kind must be int, float or string, not '" + w[2] + "'";
      return false;
    }
    return true;
  }
  if (cmd == "tap-spawner") {
    if (!arity(0) || !RequireScene(error)) return false;
    auto* button = game_->scene().Find("HUD/ButtonSpawnBox");
    if (!button) {
      *error = "there is no spawner button";
      return false;
    }
    auto pos = button->transform().position().XY();
    game_->scene().PointerDown(button, pos);
    game_->scene().PointerUp(pos, button);
    return true;
  }
  if (cmd == "tap-box" || cmd == "drag") {
    if (!arity(cmd == "drag" ? 2 : 1) || !RequireScene(error)) return false;
    auto* group = game_->Board();
    auto& stands = group->CatStandList;
    auto standAt = [&](const std::string& s, board::CatStand** out) {
      long i = -1;
      if (!ParseLong(s, &i) || i < 0 || i >= static_cast<long>(stands.size())) {
        *error = "no stand " + s + " (the board has " + std::to_string(stands.size()) + ")";
        return false;
      }
      *out = stands[static_cast<std::size_t>(i)];
      return true;
    };
    board::CatStand* from = nullptr;
    if (!standAt(w[1], &from)) return false;
    auto& scene = game_->scene();
    if (cmd == "tap-box") {
      auto* box = platform::ChildComponentOf<board::Box>(from->BoxSit);
      if (!box || platform::ChildComponentOf<board::Cat>(from->CatSit)) {
        *error = "stand " + w[1] + " holds no box";
        return false;
      }
      auto pos = ScreenOf(scene, &box->gameObject());
      scene.PointerDown(&box->gameObject(), pos);
      scene.PointerUp(pos, &box->gameObject());
      return true;
    }
    board::CatStand* to = nullptr;
    if (!standAt(w[2], &to)) return false;
    auto* cat = platform::ChildComponentOf<board::Cat>(from->CatSit);
    if (!cat) {
      *error = "stand " + w[1] + " holds no pet";
      return false;
    }
    auto start = ScreenOf(scene, &cat->gameObject());
    auto target = ScreenOf(scene, to->CatSit);
    scene.PointerDown(&cat->gameObject(), start);
    scene.PointerDrag(target);
    scene.PointerUp(target, &cat->gameObject());
    return true;
  }
  if (cmd == "click") {
    if (!arity(1) || !RequireScene(error)) return false;
    auto* obj = game_->scene().Find(w[1]);
    if (!obj) {
      *error = "no object " + w[1];
      return false;
    }
    if (!obj->activeInHierarchy()) {
      *error = w[1] + " is not active";
      return false;
    }
    game_->scene().Click(obj);
    return true;
  }
  if (cmd == "dump") {
    if (!arity(1)) return false;
    auto text = DumpState(game_.get()).dump(2);
    if (w[1] == "-") {
      out_ << text << "\n";
      out_.flush();
      return true;
    }
    std::ofstream f(w[1]);
    if (!f || !(f << text << "\n")) {
      *error = "cannot write " + w[1];
      return false;
    }
    return true;
  }
  if (cmd == "ads") return RunAdsCommand(w, out_, error);
  if (cmd == "screenshot") {
    if (!arity(1) || !RequireScene(error)) return false;
    return Screenshot(w[1], error);
  }
  *error = "unknown command '" + cmd + "'";
  return false;
}

}  // namespace app
