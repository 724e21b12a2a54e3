// What the six rooms of the fashion branch share, on the scene template: each takes the
// chapter's clock, bar and score from the room before it, scores 100 points and 2 bar frames a
// right action, counts its clock down until its own story stops it, loses the game when the
// clock runs out (handing on only the score), and leaves by a jump to the next room, never by a
// card or a score panel.
//
// The four work rooms between the designer's visits show Zorie in a small badge (`icon`); they
// end with her thumbs-up, whose end jumps to the next room and starts the branch's track again
// from its beginning. They also build the red glow that a room may light a control with.
//
// Guarantees: a room's own clock stop holds the clock and keeps it from ending the game; a jump
// from a room that has already been handed over (dropped by the root) does nothing; the pause
// button always parks the hand cursor and pauses only while nothing is carried.
#pragma once

#include <span>

#include "display/display_object.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/scene_template.h"

namespace lumora {

class Library;

// A fashion room's place in the branch.
struct FashionRoomRole {
  int level = 0;                       // the room's own level number
  int firstActionDelay = 7;            // ticks to the room's first action
  const char* thumbsPraise = nullptr;  // the thumbs-up's praise: only the badge rooms have one
};

// NOLINTBEGIN(readability-identifier-naming): the names the rooms and their animations use
class FashionRoom : public SceneTemplate {
 public:
  // The frame's numbers on the template, which a room then adds its own lists to.
  [[nodiscard]] static LevelConstants frameConstants(const FashionRoomRole& role);

  FashionRoom(const Init& init, LevelConstants constants, const FashionRoomRole& role);

  void init() override;

  [[nodiscard]] const FashionRoomRole& role() const { return role_; }

  // The jump to `level`: picks end, the mood clock stops, the clock's whole seconds, the bar's
  // frame and the score are handed on, every effect stops and the root builds that room.
  // False when the room had been handed over already and nothing happened.
  bool jumpTo(int level);

  // The thumbs-up ending of the badge rooms: Zorie's figure in the badge plays it, unless the
  // room has timed out.
  void startThumbsUp();
  // The thumbs-up's end: Zorie's figure back to "normal", then the jump to the next level with
  // the branch's track begun again. A room whose clock runs through the thumbs-up stops it first.
  virtual void ThumbsAnimDone();

  // The red glow of the badge rooms (built by init; a room lights a control with it).
  GlowFilter gf;

 protected:
  // The pause button, as the template's, also noting that a pause button made the pause.
  void pausePressed() override;

 private:
  FashionRoomRole role_;
};
// NOLINTEND(readability-identifier-naming)

// The thumbs-up's frame actions, shared by the badge rooms; each badge room registers them.
void registerFashionRoomFrame(Library& library);
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<FashionRoom>> fashionRoomFrameActions();

}  // namespace lumora
