// The parts of a manifest entry that steer playback: length, labels, stop, play and the gotos.
#include <algorithm>

#include "manifest_model.h"

namespace lumora::manifest {

namespace {

// Frames count from 1, so with a length of 10, frame 10 passes and 11 fails. Only the upper end is
// tested here: frameNumber() has already refused anything below 1.
void checkFrame(int frame, const SymbolDef& def, const Where& where, const std::string& what) {
  if (frame > def.frameCount) {
    fail(where, what + " at frame " + std::to_string(frame) + " is beyond the length of " +
                    std::to_string(def.frameCount) + " frames");
  }
}

void readLabels(const YAML::Node& labels, const Where& where, SymbolDef& def) {
  expectMap(labels, where, "labels");
  for (const auto& entry : labels) {
    const Where w = where.at(entry.first);
    const std::string label = text(entry.first, w, "a label");
    // checkTarget() takes a target made of digits for a frame, so a label "12" could never be
    // reached by name.
    if (isFrameNumber(label)) fail(w, "label \"" + label + "\" is a number, which names a frame");
    const int frame = frameNumber(entry.second, w, "label " + label);
    checkFrame(frame, def, w, "label " + label);
    // Each label is compared with those read before it: {door: 3, gate: 3} fails at the second
    // entry.
    for (const auto& [other, f] : def.labels) {
      if (other == label) fail(w, "label " + label + " twice");
      if (f == frame)
        fail(w, std::string("labels ").append(other).append(" and ").append(label).append(
                    " on one frame"));
    }
    def.labels.emplace_back(label, frame);
  }
  // Sorted by frame, whatever the order in the manifest: {b: 9, a: 3} becomes a, b. No two frames
  // are equal by now, so there are no ties.
  std::sort(def.labels.begin(), def.labels.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
}

void addSteering(SymbolDef& def, int frame, Steering s, const Where& where) {
  checkFrame(frame, def, where, "steering");
  // Stop, play, goto and gotoStop all come through here and share one slot a frame: frame 5 under
  // both stop and goto fails.
  if (def.steering.count(frame) != 0) {
    fail(where, "frame " + std::to_string(frame) + " is steered twice");
  }
  def.steering[frame].push_back(std::move(s));
}

// The target comes from frameOrLabel(), which lets through nine digits at most, so std::stoi
// cannot overflow.
void checkTarget(const std::string& target, const SymbolDef& def, const Where& where) {
  if (isFrameNumber(target)) {
    checkFrame(std::stoi(target), def, where, "a goto");
  } else if (!def.hasLabel(target)) {
    fail(where, "no label \"" + target + "\" to go to");
  }
}

void readGotos(const YAML::Node& gotos, const Where& where, Steering::Kind kind, SymbolDef& def) {
  expectMap(gotos, where, "a goto");
  for (const auto& entry : gotos) {
    const Where w = where.at(entry.first);
    const int frame = frameNumber(entry.first, w, "a goto's frame");
    Steering s{kind, frameOrLabel(entry.second, w, "a goto's target")};
    checkTarget(s.target, def, w);
    addSteering(def, frame, std::move(s), w);
  }
}

}  // namespace

// Works before any length is known, so it checks none. The result 0 means no labels, as real
// frames start at 1.
int lastLabelledFrame(const YAML::Node& node, const Where& where) {
  int last = 0;
  const YAML::Node labels = node["labels"];
  if (!labels.IsDefined()) return 0;
  expectMap(labels, where, "labels");
  for (const auto& entry : labels) {
    last = std::max(last, frameNumber(entry.second, where.at(entry.first), "a label's frame"));
  }
  return last;
}

// The order matters: the length comes first because labels, steering and targets are checked
// against it, and labels come before gotos, which look them up.
void readTimeline(const YAML::Node& node, const Where& where, int lastUsed, SymbolDef& def) {
  // A lastUsed of 0 still gives one frame. The key "frames" replaces the value even when smaller:
  // lastUsed 12 with frames 10 gives 10, and a label at 12 then fails.
  def.frameCount = std::max(1, lastUsed);
  if (has(node, "frames")) def.frameCount = frameNumber(node["frames"], where, "frames");
  if (has(node, "labels")) readLabels(node["labels"], where, def);
  if (has(node, "stop")) {
    for (int f : frameList(node["stop"], where.at(node["stop"]), "a stop frame")) {
      addSteering(def, f, {Steering::Kind::Stop, {}}, where.at(node["stop"]));
    }
  }
  if (has(node, "play")) {
    for (int f : frameList(node["play"], where.at(node["play"]), "a play frame")) {
      addSteering(def, f, {Steering::Kind::Play, {}}, where.at(node["play"]));
    }
  }
  if (has(node, "goto")) readGotos(node["goto"], where, Steering::Kind::GotoAndPlay, def);
  if (has(node, "gotoStop")) readGotos(node["gotoStop"], where, Steering::Kind::GotoAndStop, def);
  if (has(node, "partsTakeNoPresses")) {
    def.partsTakeNoPresses = flag(node["partsTakeNoPresses"], where, "partsTakeNoPresses");
  }
  if (has(node, "takesNoPresses")) {
    def.takesNoPresses = flag(node["takesNoPresses"], where, "takesNoPresses");
  }
}

}  // namespace lumora::manifest
