// The command line of the executable.
//
// The window stands for the phone's screen: 1200 × 720 points by default, another size with
// `--size WxH`, or the whole desktop with `--fullscreen`. Beside `--help` and `--version` there is
// nothing else. Parsing never prints and never exits: it says what the caller should do.
#pragma once

#include <string>
#include <vector>

namespace lumora {

struct WindowOptions {
  static constexpr int kDefaultWidth = 1200;
  static constexpr int kDefaultHeight = 720;

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  bool fullscreen = false;
};

struct ParsedOptions {
  enum class Action { Run, Help, Version, Fail };
  // A bad command line is a usage error; the shell's convention for that is 2.
  static constexpr int kUsageStatus = 2;

  Action action = Action::Run;
  WindowOptions window;
  std::string error;  // one line naming the bad option, for Action::Fail, with no program name
};

// `args` are the arguments after the program's name. A bad option wins over --help and --version,
// so that a mistyped command line never starts anything.
ParsedOptions parseOptions(const std::vector<std::string>& args);
ParsedOptions parseOptions(int argc, const char* const* argv);

std::string helpText();                               // ends with a newline
std::string versionLine(const std::string& version);  // without one

}  // namespace lumora
