// The command line of lumora-preview (see usage()).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/geometry.h"

namespace lumora::preview {

struct Options {
  enum class Action : std::uint8_t { Picture, List, Help, Fail } action = Action::Picture;
  std::string error;  // for Fail: one line

  std::string symbol;
  std::optional<std::string> label;
  std::optional<int> frame;
  bool sheet = false;
  int ticks = 0;             // ticks the stage plays after the goto
  std::optional<Rect> area;  // in the symbol's own points; default: what it draws
  double scale = 1;          // pixels a point
  double margin = 8;         // points around what is drawn, for glows and antialiasing
  int columns = 0;           // of a contact sheet; 0: chosen from the number of frames
  std::uint32_t background = 0xFFFFFFFF;
  std::string output;
  std::string dataDir;  // empty: the data beside the executable
};

inline constexpr int kUsageStatus = 2;

Options parse(const std::vector<std::string>& args);
const char* usage();

}  // namespace lumora::preview
