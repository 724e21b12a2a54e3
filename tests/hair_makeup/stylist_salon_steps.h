// The stylist's salon, level 3, played by pointer as a child plays it: its twelve steps, each
// from its offer to the right action that meets it. Shared by the salon's own fixture and the
// branch's routes, which play the room on from the hall.
#pragma once

#include <functional>
#include <string>

#include "scenes/hair_makeup/salon.h"
#include "support/room_game.h"

namespace lumora::test {

class StylistSalonSteps : public virtual RoomGameTest {
 protected:
  [[nodiscard]] Step3_Lumora& salon() const { return roomAs<Step3_Lumora>(); }
  [[nodiscard]] std::string carried() const {
    return salon().dragObject != nullptr ? salon().dragObject->name() : "";
  }
  [[nodiscard]] std::string hair() const {
    return dynamic_cast<Clip&>(*clip("zorie").find("hairMc")).currentLabel();
  }
  [[nodiscard]] bool capeShown() const {
    const DisplayObject* cape = clip("zorie").find("bodyCloth");
    return cape != nullptr && cape->visible();
  }

  void untilWish(const std::string& wish, int limit = 600) {
    tickUntil([&] { return room() != nullptr && salon().nextActionH == wish; }, limit,
              "the wish " + wish);
  }
  // A tool taken from the menu once it glows for its wish, and dropped on its place.
  void handOver(const std::string& icon, const std::string& wish, const std::string& place) {
    untilWish(wish);
    picture(wish);
    player().tap(icon);
    player().tick();
    picture(wish + "-carried");
    tapWithin(place);
    player().tick();
  }
  // Moves the pointer to and fro inside the named brushing area, `strokes` moves.
  void rub(const std::string& area, int strokes) {
    const Rect box = salon().part(area).boundsIn(nullptr);
    const Point mid{box.x + box.width / 2, box.y + box.height / 2};
    for (int i = 0; i < strokes; ++i) {
      strokeRight_ = !strokeRight_;
      player().moveTo({mid.x + (strokeRight_ ? 8 : -8), mid.y});
    }
  }
  [[nodiscard]] static std::string patchOf(int i) { return "patch" + std::to_string(i); }
  [[nodiscard]] static std::string areaOf(int i) { return "hitPatch" + std::to_string(i); }

  // The twelve steps, each from its offer to the right action that meets it.
  void cape() { handOver("btnCloth", "wantBodyCloth", "hitClothPlace"); }
  void pony() {
    untilWish("wantOpenPony");
    player().tap("hitPonyPlace");
  }
  void spray() { handOver("btnSprayBtl", "wantSprayBottl", "hitHairstylist"); }
  void comb() { handOver("btnComb", "wantComb", "hitHairstylist"); }
  void cut() { handOver("btnScissor", "wantScissor", "hitHairstylist"); }
  void brush() {
    untilWish("wantBrush");
    player().tap("btnBrush");
    player().tick();
    picture("brushing");
    for (int i = 1; i <= 4; ++i) {
      while (room() != nullptr && clip(patchOf(i)).currentLabel() != "endLbl") {
        rub(areaOf(i), 1);
        player().tick();
      }
    }
  }
  void condition() { handOver("btnShampoo", "wantConditioner", "hitHairstylist"); }
  void style() {
    untilWish("hStylistDesign");
    picture("hStylistDesign");
    player().tap("hitHairstylist");
  }
  void praise() {
    tickUntilLabel("taskUp", "end", 400);
    picture("praise");
    player().tap("btnNextTS");
    player().tick(11);  // the coin lands
  }
  void capeOff() {
    untilWish("wantCloth");
    player().tap("hitUpClothPlace");
  }
  void praisedCapeOff() {
    praise();
    capeOff();
  }
  void fromTray(const std::string& wish) {
    untilWish(wish);
    picture(wish);
    player().tap("hitFood");
    player().tick();
    tapWithin("hitZorieJuice");
    player().tick();
  }
  void mirror() { fromTray("pickMirror"); }
  void juice() { fromTray("pickJuice"); }
  void leave() {
    untilWish("wantMakeupRoom");
    picture("wantMakeupRoom");
    player().tap("makeupRoomMc");
  }

  // Plays the salon up to the offer of step `step` (1 to 12).
  void untilStep(int step) {
    const std::function<void()> steps[] = {
        [this] { cape(); },      [this] { pony(); },  [this] { spray(); },
        [this] { comb(); },      [this] { cut(); },   [this] { brush(); },
        [this] { condition(); }, [this] { style(); }, [this] { praisedCapeOff(); },
        [this] { mirror(); },    [this] { juice(); }};
    for (int i = 0; i + 1 < step; ++i) steps[i]();
  }

 private:
  bool strokeRight_ = false;
};

}  // namespace lumora::test
