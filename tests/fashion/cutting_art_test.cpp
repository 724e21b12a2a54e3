// The cutting's frame actions against its art, the shared timeline of the scissors and the
// cloth that the cuts rely on, and the points a child presses.
#include "cutting_fixture.h"
#include "platform/asset_loader.h"
#include "support/frame_action_check.h"
#include "support/steering_check.h"

namespace lumora::test {
namespace {

constexpr double kSmallestPress = 56;  // points across, for a child's finger

TEST(CuttingArt, TheCuttingsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerCutting(library);
  expectActionsFindTheirRoom(library, Step10_Lumora::kSymbol, cuttingFrameActions());
}

// Both cut symbols open each later cut's stretch on its label and stop where the reporter
// reports; the parts the room sends to "blank" rest there.
TEST(CuttingArt, TheScissorsAndTheClothShareOneTimelineOfEightStretches) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  constexpr std::array<const char*, 7> kLabels{"isSecCutLbl",   "isThirdCutLbl", "isFourthCutLbl",
                                               "isFifthCutLbl", "isSixCutLbl",   "isSevenCutLbl",
                                               "isEightCutLbl"};
  const SymbolDef& scissors = *library.symbol("CutScissorsRun");
  const SymbolDef& cloth = *library.symbol("CutCloth");
  const auto rows = cuttingFrameActions();
  ASSERT_EQ(rows.size(), std::size_t{Step10_Lumora::kCuts});
  for (std::size_t cut = 0; cut < rows.size(); ++cut) {
    const int end = rows[cut].frame;
    EXPECT_TRUE(stopsOn(scissors, end)) << end;
    EXPECT_TRUE(stopsOn(cloth, end)) << end;
    if (cut + 1 < rows.size()) {
      const auto from = scissors.frameOf(kLabels[cut]);
      ASSERT_TRUE(from.has_value()) << kLabels[cut];
      EXPECT_EQ(*from, end + 1) << kLabels[cut] << " opens the stretch after the last stop";
      EXPECT_EQ(cloth.frameOf(kLabels[cut]), from) << kLabels[cut];
    }
  }
  for (const SymbolDef* s : {&scissors, &cloth}) {
    for (int f = 2; f < rows[0].frame; ++f) EXPECT_FALSE(stopsOn(*s, f)) << "frame " << f;
  }
  for (const char* resting : {"CutScissorsRun", "CutArrow", "CutTapHand"}) {
    const SymbolDef& s = *library.symbol(resting);
    const auto blank = s.frameOf("blank");
    ASSERT_TRUE(blank.has_value()) << resting;
    EXPECT_TRUE(stopsOn(s, *blank)) << resting;
  }
}

// A press on a cut's start point must never also lie on its end point, and each point is big
// enough for a finger.
TEST_F(CuttingTest, EachPointIsAFingerWideAndApartFromTheNext) {
  enterFromTheIroning();
  for (int cut = 0; cut < Step10_Lumora::kCuts; ++cut) {
    const Rect start = room()->part(kCutStarts[cut]).boundsIn(nullptr);
    const Rect end = room()->part(endOf(cut)).boundsIn(nullptr);
    EXPECT_GE(start.width, kSmallestPress) << kCutStarts[cut];
    EXPECT_GE(start.height, kSmallestPress) << kCutStarts[cut];
    const bool apart = start.x + start.width <= end.x || end.x + end.width <= start.x ||
                       start.y + start.height <= end.y || end.y + end.height <= start.y;
    EXPECT_TRUE(apart) << kCutStarts[cut] << " meets " << endOf(cut);
  }
}

}  // namespace
}  // namespace lumora::test
