// What the manifest loader holds between reading the files and adding symbols to the library:
// symbols with the names they use that only the whole library can answer, and rigs and poses,
// which become symbols once every rig is known. Internal to the loader.
#pragma once

#include <yaml-cpp/yaml.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/symbol_def.h"
#include "manifest_yaml.h"

namespace lumora {
class Library;
}

namespace lumora::manifest {

// A name used by a symbol or rig: a drawing, a symbol, or a label (or frame) of a placed symbol.
struct Reference {
  enum class Kind : std::uint8_t { Drawing, Symbol, Show } kind = Kind::Drawing;
  Where where;
  std::string target;  // drawing id or symbol name
  std::string show;    // for Kind::Show: the label or frame sent to
};

struct PendingSymbol {
  std::shared_ptr<SymbolDef> def;
  Where where;
  std::vector<Reference> references;
};

struct RigPart {
  std::string name;
  Where where;
  bool placed = false;  // has a drawing or symbol (a part without is a joint only)
  ContentKind kind = ContentKind::Drawing;
  std::string content;
  std::string parent;  // empty: the rig's own coordinates
  Point at;
  double turn = 0;
  double scaleX = 1;
  double scaleY = 1;
  bool hidden = false;
};

struct Rig {
  std::string name;
  Where where;
  std::vector<RigPart> parts;  // in drawing order, bottom first
};

struct PendingPose {
  std::string name;
  std::string rig;
  Where where;
  YAML::Node node;  // compiled once every rig is read
};

// Everything read so far, across files.
struct Collected {
  std::vector<PendingSymbol> symbols;
  std::map<std::string, Rig> rigs;
  std::vector<PendingPose> poses;
};

// One entry of `symbols:`.
[[nodiscard]] PendingSymbol readSymbol(const std::string& name, const YAML::Node& node,
                                       const Where& where);
// One entry of `rigs:`.
[[nodiscard]] Rig readRig(const std::string& name, const YAML::Node& node, const Where& where);
// One entry of `poses:` against its rig.
[[nodiscard]] PendingSymbol compilePose(const PendingPose& pose, const Rig& rig);

// The frames, labels and steering that symbols and poses share; `lastUsed` is the last frame
// anything else in the symbol uses, the length when `frames` is not given.
void readTimeline(const YAML::Node& node, const Where& where, int lastUsed, SymbolDef& def);
// The last frame that the labels of a symbol or pose use (0 when none).
[[nodiscard]] int lastLabelledFrame(const YAML::Node& node, const Where& where);

// Checks every reference (of the symbols and of the rigs' parts) against the library and what was
// read, and that no symbol contains itself; throws AssetError.
void checkReferences(const std::vector<PendingSymbol>& symbols,
                     const std::vector<Reference>& rigReferences, const lumora::Library& library);

}  // namespace lumora::manifest
