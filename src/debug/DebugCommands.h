#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace debug {

class Button_OpenURL;
class DebugGame;
class DebugGamePanel;
class InGameDebug;
class TestMode;

// The debug tools of the running scene (each null when the scene has none, or it has gone).
struct DebugToolSet {
  DebugGamePanel* panel = nullptr;
  DebugGame* opener = nullptr;
  InGameDebug* camera = nullptr;
  TestMode* test = nullptr;
  Button_OpenURL* link = nullptr;

  static DebugToolSet Find();
};

// Every operation of the debug tools by name: what the window's panel buttons do and what the
// automation driver's 'debug COMMAND [ARG]' runs, so each is played and tested without a window.
struct DebugCommand {
  enum class Needs {
    Tools,       // the debug tools (the game runs with --debug)
    OpenPanel,   // the main panel open
    OpenCamera,  // the camera panel open
    TestGroup,   // the test group shown
  };
  const char* name;
  // What ARG is ("" for none).
  const char* arg;
  Needs needs;
  const char* usage;
  // A command that reads a field: ARG fills the field first, and without it the field keeps
  // what it holds.
  bool fillsField = false;
};
const std::vector<DebugCommand>& DebugCommands();

// Runs one command. ARG may be in double quotes to keep spaces or to be empty (""). False with
// a reason for an unknown command, a missing argument, or a tool that is off or closed.
bool RunDebugCommand(const std::string& name, const std::optional<std::string>& arg, std::ostream& out,
                     std::string* error);

// Opens the panel, or closes it when it is open (the window's F12). Nothing without the tools.
void ToggleDebugPanel();

// Lines that say what every tool shows now ('debug status').
void WriteDebugStatus(std::ostream& out);

}  // namespace debug
