/*
 * Chooses the next mood from a Zorie symbol's label alone; the caller applies the move and plays
 * its effect. Both functions keep no state, and a label without a row gives a move of kind None.
 */
#include "scenes/template/mood_ladder.h"

namespace lumora {
namespace {

using Kind = MoodMove::Kind;

bool has(const std::string& label, const char* part) {
  return label.find(part) != std::string::npos;
}

}  // namespace

MoodMove moodStep(const std::string& label) {
  // The first matching row wins: exact labels before the poses' own mood frames.
  if (label == "normal") return {Kind::ToLabel, "watch", "watch"};
  if (label == "watch") return {Kind::ToLabel, "tense", "tense"};
  if (label == "tense") return {Kind::ToLabel, "sobbing", "sob"};
  if (label == "sobbing") return {Kind::ToLabel, "tense", "tense"};
  // These labels are matched by a part of the name and moved by one frame, so each pose must hold
  // its normal, tense and sobbing frames next to each other in that order.
  if (has(label, "ExpNormal")) return {Kind::NextFrame, "", "tense"};
  if (has(label, "ExpTense")) return {Kind::NextFrame, "", "sob"};
  if (has(label, "ExpSobbing")) return {Kind::PrevFrame, "", "tense"};
  return {};
}

MoodMove moodJump(const std::string& label) {
  if (label == "normal" || label == "watch") return {Kind::ToLabel, "tense", "tense"};
  if (label == "tense") return {Kind::ToLabel, "sobbing", "sob"};
  if (has(label, "ExpNormal")) return {Kind::NextFrame, "", "tense"};
  if (has(label, "ExpTense")) return {Kind::NextFrame, "", "sob"};
  return {};
}

}  // namespace lumora
