// Level 6, the make-up room: Zorie close up at the dressing table, the last room of the make-up
// branch. A menu of four kinds of make-up pops up; a kind opens a palette of its six shades; a
// shade picked is carried to its place on her face, and a tap there puts it on while she plays
// that kind's animation. Shades may be changed as often as the player likes, each kind scoring
// on its first application. Once all four kinds are on, the next return of the menu makes her
// laugh, the way back to the hall shows and, while the fashion branch is still to come, the star
// panel praises her. The way back marks the branch done and hands the chapter's clock, bar and
// score back to the hall. The shades chosen stay on her in the rooms that follow.
//
// No wish bubble, no mood, no glow and no fly-back: while the menu or the palette waits, the
// waiting clock jitters one of its buttons instead (the shake hint). A tool pressed down away
// from its place stays on the pointer.
//
// The room is the scene template with the make-up room's cases at its hooks; its animations call
// the callbacks below through the frame-action table (makeup_room_actions.cpp).
#pragma once

#include <span>
#include <string>

#include "display/held.h"
#include "scenes/hair_makeup/makeup_room_kinds.h"
#include "scenes/template/frame_actions.h"
#include "scenes/template/scene_template.h"
#include "scenes/template/shake_hint.h"

namespace lumora {

class Library;

// NOLINTBEGIN(readability-identifier-naming): the names the room's animations call
class Step6_Lumora final : public SceneTemplate {
 public:
  static constexpr const char* kSymbol = "Step6_Lumora";

  explicit Step6_Lumora(const Init& init);

  // Called by the menu's and the palette's animations.
  void selectionMenuIconDone();
  void selectionMenuOutDone();
  void subMenuIconDone();
  void subMenuIconOutDone();
  // Called by Zorie's animations.
  void lipsAnimDone();
  void eyelinerAnimDone();
  void eyeLasheshAnimDone();
  void foundationLeftSide();
  void foundationRightSide();
  void foundationAnimDone();
  void afterLaugh();
  // The carried shade back in its palette slot (the liner's and the lashes' animations do it
  // themselves, part way through).
  void shadeBackInPalette();

  // Stops the shake hint: its clock, its sound and a category button's jitter (Done lets a
  // shade button's jitter run out, silent); the shade pick's form stops a shade button's.
  void resetShakeFunction();
  void resetShakeFunction1();

  // Each kind has been applied at least once in this visit.
  bool isBkFoundtnAnim = false;
  bool isBkEyeLashAnim = false;
  bool isBkEyeLinerAnim = false;
  bool isBkLipsAnim = false;
  bool isMkeupDone = false;  // a Done press has scored

  const MakeupKind* open = nullptr;  // the kind whose shades the palette shows (mcRef, arrAss)
  std::string prevDragObject;        // the shade being applied
  int laughCount = 0;                // passes of the final laugh

  // The two jitters of the shake hint: a category button's and a shade button's.
  Jitter categoryJitter;
  Jitter shadeJitter;

 protected:
  bool pressCase(const std::string& name) override;
  void onBabyClick() override;
  void decideFirstAction() override;
  void shakeEffect() override;
  void afterTaskUp() override;

 private:
  void tapKind(const MakeupKind& kind);
  void pickShade(const std::string& button);
  void pressDone();
  void leave();
  void showShades(const MakeupKind& kind);
  void applied(MakeupKindIndex kind);
  [[nodiscard]] bool& appliedFlag(MakeupKindIndex kind);
  void showExit();
  [[nodiscard]] bool allApplied() const;
  [[nodiscard]] bool wearing(const std::string& shade) const;
  [[nodiscard]] Clip& shadePicture(const std::string& button) const;
  [[nodiscard]] Clip& cheek(const char* name) const;
};
// NOLINTEND(readability-identifier-naming)

// The room's class and its animations' frame actions, with the make-up artist's tools that show
// the chosen shade.
void registerMakeupRoom(Library& library);
void registerMakeupRoomActions(Library& library);  // the frame actions alone
// The rows of that table, for checking them against the art.
[[nodiscard]] std::span<const FrameActionRow<Step6_Lumora>> makeupRoomFrameActions();

}  // namespace lumora
