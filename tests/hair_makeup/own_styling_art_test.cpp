// Own styling's art against its code: the frame actions, and the guides and circle points that
// the styling table expects on each hair frame.
#include <algorithm>
#include <set>
#include <vector>

#include "own_styling_fixture.h"
#include "platform/asset_loader.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(OwnStylingArt, TheFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerOwnStyling(library);
  expectActionsFindTheirRoom(library, Step4_Lumora::kSymbol, ownStylingFrameActions());
  // The salon's shared rows: the cart, the cheer and the mirror are placed here; the thanks of
  // the stylist's salon are not (this room has its own), and no row may be placed elsewhere.
  std::set<std::string> placedHere;
  for (const auto& row : salonSharedFrameActions()) {
    std::set<int> depths;
    depthsOf(library, Step4_Lumora::kSymbol, row.symbol, 1, depths);
    if (depths.empty()) continue;
    placedHere.insert(row.symbol);
    EXPECT_EQ(depths, std::set<int>{row.depth}) << row.symbol << " frame " << row.frame;
  }
  EXPECT_EQ(placedHere,
            (std::set<std::string>{"SalonCart", "salonZorieCheer", "salonZorieMirror"}));
}

std::vector<std::string> hairFrames() {
  std::vector<std::string> frames;
  for (int i = 1; i <= 22; ++i) frames.push_back("hairStyle" + std::to_string(i));
  return frames;
}

// A guide on a frame without a row would score and then leave the strokes disarmed for good;
// a row without its guide could never be taken.
TEST_F(OwnStylingTest, EachHairFrameHoldsTheGuidesOfItsRowsWithAFingerSizedStart) {
  enterFromHub(kRoom);
  player().tick();  // the press catcher rests from the first tick on
  for (const std::string& frame : hairFrames()) {
    clip("zorie").gotoAndStop(frame);
    for (const auto& [guide, on] :
         {std::pair{"arr1", HairGuide::Arr1}, {"arr2", HairGuide::Arr2}}) {
      auto* arrow = dynamic_cast<Container*>(clip("zorie").find(guide));
      EXPECT_EQ(arrow != nullptr, hairRow(frame, on) != nullptr) << frame << " " << guide;
      if (arrow == nullptr) continue;
      for (const char* marker : {"hitA1", "hitA2", "hitA3"}) {
        EXPECT_NE(arrow->find(marker), nullptr) << frame << " " << guide << " " << marker;
      }
      const Rect start = arrow->find("hitA1")->boundsIn(nullptr);
      EXPECT_GE(std::min(start.width, start.height), Player::kFinger) << frame << " " << guide;
      EXPECT_TRUE(Player::kPlayArea.contains(middle(*arrow->find("hitA3")))) << frame;
    }
    const bool circle = hairRow(frame, HairGuide::Circle) != nullptr;
    for (int i = 1; i <= StrokeRecogniser::kCirclePoints; ++i) {
      const std::string point = "hitC" + std::to_string(i);
      DisplayObject* at = clip("zorie").find(point);
      ASSERT_EQ(at != nullptr, circle) << frame << " " << point;
      if (at == nullptr) continue;
      Rect reachable;
      ASSERT_TRUE(player().reachablePoint(*at, &reachable)) << point << " is covered at " << frame;
      EXPECT_GE(std::min(reachable.width, reachable.height), Player::kFinger - 2) << point;
    }
  }
}

// What a pose of Zorie draws: the box of her parts that show (visible and not transparent), in
// the room's points, the chair's back apart, and which of her two views those parts are.
struct Drawn {
  Rect her;
  Rect chair;
  bool front = false;
  bool back = false;
};

Drawn drawnOf(const Container& pose) {
  Drawn d;
  for (int i = 0; i < pose.numChildren(); ++i) {
    const DisplayObject& part = *pose.childAt(i);
    if (!part.visible() || part.alpha() <= 0) continue;
    const Rect box = part.boundsIn(nullptr);
    if (part.name() == "backChair") {
      d.chair = box;
      continue;
    }
    d.her = d.her.width > 0 ? d.her.united(box) : box;
    d.front = d.front || part.name() == "body";
    d.back = d.back || part.name() == "backBody";
  }
  return d;
}

// A turn narrows her to side-on, swaps one view for the other there and widens her again: one
// view at a time, never thinner than half her width, and the chair's back, once it shows, at
// its own width.
TEST_F(OwnStylingTest, ATurnSwapsHerViewsSideOnAndNeverSquashesHer) {
  constexpr int kTurnFrames = 6;
  constexpr double kSideOn = 0.5;
  enterFromHub(kRoom);
  untilMenu();  // from here on she keeps the frame she is sent to
  for (const auto& [label, endsFacingUs] : {std::pair{"zorieBack", false}, {"hairStyle11", true}}) {
    clip("zorie").gotoAndStop(label);
    std::vector<Drawn> frames;
    for (int f = 1; f <= kTurnFrames; ++f) {
      frames.push_back(drawnOf(dynamic_cast<const Container&>(inZorie("baby"))));
      player().tick();
    }
    const Drawn& rest = frames.back();
    double chairWidth = 0;
    for (const Drawn& d : frames) chairWidth = std::max(chairWidth, d.chair.width);
    EXPECT_EQ(frames.front().front, !endsFacingUs) << label << " starts in the other view";
    EXPECT_EQ(rest.front, endsFacingUs) << label;
    for (int f = 1; f <= kTurnFrames; ++f) {
      const Drawn& d = frames[static_cast<std::size_t>(f - 1)];
      EXPECT_NE(d.front, d.back) << label << " frame " << f << " shows one view";
      EXPECT_GE(d.her.width, kSideOn * rest.her.width) << label << " frame " << f;
      if (d.back) {
        EXPECT_DOUBLE_EQ(d.chair.width, chairWidth) << label << " frame " << f;
      }
    }
  }
}

}  // namespace
}  // namespace lumora::test
