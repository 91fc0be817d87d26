#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace board {
class CatStand;
}

namespace app {

class GameScene;

// Runs the real game scene without a window from a script of player actions and clock moves,
// one command a line ('#' starts a comment). Exit code 0 when the script ran to the end, 2 when
// a command or an argument is bad (the message names the line). The commands are the rows of
// one table in Driver.cpp; `help` (and `tindlers --help`) lists them.
class Driver {
 public:
  static constexpr float FramesPerSecond = 60;

  Driver(std::ostream& out, std::ostream& err);
  ~Driver();
  int Run(std::istream& script, const std::string& scriptName);
  // One command; false with a reason for a bad command or argument.
  bool Execute(const std::vector<std::string>& words, std::string* error);
  // A picture of the running scene, drawn offscreen (no display needed).
  bool Screenshot(const std::string& path, std::string* error, int width = 540, int height = 960);
  GameScene* Game() const { return game_.get(); }
  // One line per command: its arguments and what it does.
  static std::string Help();

 private:
  struct Command;
  struct Arg;
  static const std::vector<Command>& Commands();
  bool RequireScene(std::string* error);
  // The stand a script names by its index, or null with a reason.
  board::CatStand* StandAt(const std::string& word, std::string* error);
  void EndScene();

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<GameScene> game_;
};

}  // namespace app
