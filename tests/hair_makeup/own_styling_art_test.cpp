// Own styling's art against its code: the frame actions, and the guides and circle points that
// the styling table expects on each hair frame.
#include <set>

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

}  // namespace
}  // namespace lumora::test
