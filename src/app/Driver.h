#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace app {

class GameScene;

// Runs the real game scene without a window from a script of player actions and clock moves,
// one command a line ('#' starts a comment). Exit code 0 when the script ran to the end, 2 when
// a command or an argument is bad (the message names the line).
//
//   start | quit | pause | resume
//   seconds S | frames N            run frames at 60 per game second; the device clock moves too
//   clock +S | clock -S | clock YYYY-MM-DDTHH:MM:SSZ
//   seed N
//   set KEY int|float|string VALUE  write the store directly
//   tap-spawner | tap-box I | drag I J | click PATH
//   dump FILE | dump -
//   screenshot FILE.png               a picture of the scene, drawn offscreen
//   ads fill|load|length|outcome|status ...   the simulated advert networks (AdsCommands.h)
class Driver {
 public:
  static constexpr float FramesPerSecond = 60;

  Driver(std::ostream& out, std::ostream& err);
  ~Driver();
  int Run(std::istream& script, const std::string& scriptName);
  // One command; false with a reason for a bad command or argument.
  bool Execute(const std::vector<std::string>& words, std::string* error);
  // A picture of the running scene, drawn offscreen (no display needed).
  bool Screenshot(const std::string& path, std::string* error);
  GameScene* Game() const { return game_.get(); }

 private:
  bool RequireScene(std::string* error);
  void EndScene();

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<GameScene> game_;
};

}  // namespace app
