// Shared, immutable definitions of what the art holds: drawings and symbols with their timelines.
// Instances (Clip, Drawing) point at these and keep only their own playhead and state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry.h"

namespace lumora {

// A baked drawing: where its pixels are and what its shape is, in its own points.
struct DrawingDef {
  std::string id;
  Rect bounds;  // in the drawing's own coordinates (its origin is the registration point)
  // Hit mask: one bit a cell, mask[row * maskWidth + col], cells of maskCell points from bounds'
  // corner. Bits, not bytes: the masks of every drawing of the game come to some 28 million cells.
  int maskWidth = 0;
  int maskHeight = 0;
  double maskCell = 1;
  std::vector<bool> mask;
  // Where the texture lies; the renderer's business.
  int page = -1;  // atlas page index in the library
  int texX = 0, texY = 0, texW = 0, texH = 0;
  bool hitArea = false;  // drawn transparent: only its shape counts

  [[nodiscard]] bool shapeContains(Point local) const;
};

enum class Ease : std::uint8_t { Linear, In, Out, InOut, Hold };

// The animatable properties of a placement at one keyframe.
struct Keyframe {
  int frame = 1;
  Transform transform;
  double alpha = 1;
  Ease ease = Ease::Linear;  // how the span to the next keyframe runs
};

enum class ContentKind : std::uint8_t { Drawing, Symbol, Text };

struct TextStyle {
  std::string font = "regular";  // regular, medium, bold
  double size = 20;
  std::uint32_t color = 0x3d2038;
  enum class Align : std::uint8_t { Left, Center, Right } align = Align::Left;
  double width = 100;  // the field's box, from its origin
  double height = 30;
  std::string text;  // the text it shows when made
};

// One continuous placement: one instance lives from firstFrame to lastFrame.
struct Placement {
  ContentKind kind = ContentKind::Drawing;
  std::string content;  // drawing id or symbol name
  std::string name;     // instance name, may be empty
  int firstFrame = 1;
  int lastFrame = 1;
  std::vector<Keyframe> keys;  // sorted, at least one; the first at firstFrame
  // Label (or frame number as text) that the child is sent to and stopped at, by frame.
  std::map<int, std::string> show;
  TextStyle text;  // for ContentKind::Text
  bool takesNoPresses = false;

  [[nodiscard]] bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
  [[nodiscard]] Keyframe at(int frame) const;  // interpolated
};

struct Layer {
  std::string name;
  std::vector<Placement> spans;  // sorted, not overlapping
  [[nodiscard]] const Placement* at(int frame) const;
};

// What the manifest says a frame does to playback, run before any code action of that frame.
struct Steering {
  enum class Kind : std::uint8_t { Stop, Play, GotoAndPlay, GotoAndStop } kind = Kind::Stop;
  std::string target;  // label or frame number, for the gotos
};

struct SymbolDef {
  std::string name;
  std::string source;  // manifest file, for messages
  int frameCount = 1;
  std::vector<std::pair<std::string, int>> labels;  // in frame order
  std::vector<Layer> layers;                        // bottom first
  std::map<int, std::vector<Steering>> steering;
  bool partsTakeNoPresses = false;  // children pass no presses to themselves
  bool takesNoPresses = false;

  [[nodiscard]] std::optional<int> frameOf(const std::string& label) const;
  // The label of the frame: the last label at or before it, "" when none.
  [[nodiscard]] std::string labelAt(int frame) const;
  [[nodiscard]] bool hasLabel(const std::string& label) const { return frameOf(label).has_value(); }
};

using SymbolDefPtr = std::shared_ptr<const SymbolDef>;

}  // namespace lumora
