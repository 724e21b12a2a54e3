// The make-up room's frame actions and its shades against its art: every shade a kind can write
// must be a label of each picture that shows it, or a look symbol would fail when it is made;
// and the hint hand points at the place of the kind that is carried.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "display/leaves.h"
#include "makeup_room_fixture.h"
#include "platform/asset_loader.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(MakeupRoomArt, TheRoomsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerMakeupRoom(library);
  expectActionsFindTheirRoom(library, Step6_Lumora::kSymbol, makeupRoomFrameActions());
}

// Per kind: its slot in the palette, its carried tool, the tool in the artist's hand and the
// look symbol on Zorie's face.
struct ShadePictures {
  MakeupKindIndex kind;
  std::vector<const char*> symbols;
};

TEST(MakeupRoomArt, EveryShadeIsALabelOfEveryPictureThatShowsIt) {
  const Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const ShadePictures table[] = {
      {kFoundation,
       {"MakeupShadeFoundation", "MakeupFoundationCarried", "MakeupBrushTool", "ZorieCheekLook"}},
      {kEyeLashes,
       {"MakeupShadeLashes", "MakeupLashesCarried", "MakeupWandTool", "ZorieLashesLook"}},
      {kEyeLiner,
       {"MakeupShadeLiner", "MakeupLinerCarried", "MakeupPencilTool", "ZorieEyeLinerLook"}},
      {kLipstick,
       {"MakeupShadeLipstick", "MakeupLipstickCarried", "MakeupLipstickTool", "ZorieLipsLook"}},
  };
  for (const ShadePictures& row : table) {
    const MakeupKind& kind = makeupKinds().at(row.kind);
    for (const char* symbol : row.symbols) {
      for (int n = 1; n <= kShadesPerKind; ++n) {
        EXPECT_TRUE(library.symbol(symbol)->hasLabel(shadeLabel(kind, n)))
            << symbol << " lacks " << shadeLabel(kind, n);
      }
    }
    EXPECT_TRUE(library.symbol(row.symbols.front())->hasLabel("blank")) << "the empty slot";
    EXPECT_TRUE(library.symbol("MakeupShadeButton")->hasLabel(kind.frame));
  }
}

// The fingertip of the tapping hand that the hint shows, in the room's points.
std::optional<Point> fingertip(const DisplayObject& o) {
  if (!o.visible()) return std::nullopt;
  if (const auto* d = dynamic_cast<const Drawing*>(&o); d != nullptr) {
    if (d->def().id == "hintHandGlove") return d->localToGlobal({0, 0});
    return std::nullopt;
  }
  if (const auto* c = dynamic_cast<const Container*>(&o); c != nullptr) {
    for (int i = 0; i < c->numChildren(); ++i) {
      if (auto tip = fingertip(*c->childAt(i))) return tip;
    }
  }
  return std::nullopt;
}

// Through a whole tap the fingertip is nearer to the part of her face that the carried kind
// goes on than to any other: a hand for the eyes that rests on a cheek between its taps points
// at the cheek. Each part is where the look symbol of its make-up is placed on her face.
TEST_F(MakeupRoomTest, TheHintHandPointsAtThePartOfHerFaceThatTheCarriedKindGoesOn) {
  constexpr int kTapTicks = 24;
  enter();
  const auto at = [&](const char* look) {
    const DisplayObject* found = clip("zorie").find(look);
    if (found == nullptr) throw std::logic_error(std::string("her face has no ") + look);
    return found->localToGlobal({0, 0});
  };
  const std::vector<std::pair<std::string, Point>> face{
      {"eyesLbl", at("linerLeft")}, {"eyesLbl", at("linerRight")}, {"gaalLbl", at("glow1")},
      {"gaalLbl", at("glow2")},     {"lipsLbl", at("mouth")},
  };
  for (const MakeupKind& kind : makeupKinds()) {
    clip("hand1").gotoAndStop(kind.hint);
    for (int t = 0; t < kTapTicks; ++t) {
      const auto tip = fingertip(clip("hand1"));
      ASSERT_TRUE(tip) << kind.hint << " shows no hand";
      const auto nearest = std::min_element(face.begin(), face.end(), [&](auto& a, auto& b) {
        return std::hypot(a.second.x - tip->x, a.second.y - tip->y) <
               std::hypot(b.second.x - tip->x, b.second.y - tip->y);
      });
      EXPECT_EQ(nearest->first, kind.hint)
          << "tick " << t << " of the tap at " << tip->x << ", " << tip->y;
      player().tick();
    }
  }
}

}  // namespace
}  // namespace lumora::test
