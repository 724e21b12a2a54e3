// The stitching's frame actions against its art, and what the room's course needs of the art:
// the arrow's steps on every frame it is seen, its loop before "blank", the feed's motion inside
// the cloth, the area beside the line on every colour, and the stops the room relies on.
#include <string>

#include "platform/asset_loader.h"
#include "scenes/fashion/stitching.h"
#include "support/frame_action_check.h"
#include "support/steering_check.h"

namespace lumora::test {
namespace {

// The placement of `name` in `s` on `frame`, or null.
const Placement* placed(const SymbolDef& s, const std::string& name, int frame) {
  for (const Layer& layer : s.layers) {
    const Placement* p = layer.at(frame);
    if (p != nullptr && p->name == name) return p;
  }
  return nullptr;
}

class StitchingArt : public ::testing::Test {
 protected:
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const SymbolDef& symbol(const std::string& name) { return *library.symbol(name); }
};

TEST_F(StitchingArt, TheStitchingsFrameActionsFindTheirFramesAndTheirRoom) {
  registerStitching(library);
  expectActionsFindTheirRoom<Step11_Lumora>(library, Step11_Lumora::kSymbol,
                                            stitchingFrameActions());
}

TEST_F(StitchingArt, TheArrowHoldsItsStepsOnEveryFrameItShowsAndLoopsBeforeBlank) {
  const SymbolDef& arrow = symbol("StitchSwipeArrow");
  const int blank = *arrow.frameOf("blank");
  EXPECT_TRUE(stopsOn(arrow, blank));
  for (int f = 1; f < blank; ++f) {
    for (const char* step : {"hitA1", "hitA2", "hitA3", "hitA4"}) {
      EXPECT_NE(placed(arrow, step, f), nullptr) << step << " on frame " << f;
    }
    EXPECT_FALSE(stopsOn(arrow, f)) << "the arrow rests on frame " << f;
  }
  EXPECT_TRUE(steers(arrow, blank - 1, Steering::Kind::GotoAndPlay)) << "no loop before blank";
}

// The room moves the cloth across the feed by code, so the feed's own motion must lie inside it.
TEST_F(StitchingArt, TheFeedMovesTheFabricInsideTheClothWhichHoldsTheLineOnEveryColour) {
  const SymbolDef& board = symbol("StitchBoard");
  for (int f = 1; f <= board.frameCount; ++f) {
    const Placement* cloth = placed(board, "cardMc", f);
    ASSERT_NE(cloth, nullptr) << "frame " << f;
    EXPECT_EQ(cloth->keys.size(), 1U) << "the cloth itself is keyed on the board";
  }
  const SymbolDef& feed = symbol("clothstitching_327");
  EXPECT_EQ(feed.frameCount, 159);
  for (int f : {1, 53, 107, 159}) EXPECT_TRUE(stopsOn(feed, f)) << "frame " << f;
  EXPECT_NE(placed(feed, "cardIn", 1)->at(1).transform.y,
            placed(feed, "cardIn", 159)->at(159).transform.y);
  const SymbolDef& fabric = symbol("clothironppppcopy_311");
  for (const char* colour :
       {"normal", "BlueDress", "GreenDress", "PupleDress", "OrangeDress", "PinkDress"}) {
    const auto frame = fabric.frameOf(colour);
    ASSERT_TRUE(frame.has_value()) << colour;
    EXPECT_TRUE(stopsOn(fabric, *frame)) << colour;
    EXPECT_NE(placed(fabric, "hitOutsideArea", *frame), nullptr) << colour;
  }
}

TEST_F(StitchingArt, TheButtonsAndTheNeedleRestWhereTheRoomSendsThem) {
  const SymbolDef& retry = symbol("makeuprdonestartretry_333");
  const int blank = *retry.frameOf("blank");
  for (int f = 2; f <= 6; ++f) EXPECT_NE(retry.labelAt(f), "blank") << "frame " << f;
  for (int f : {1, 6, blank}) EXPECT_TRUE(stopsOn(retry, f)) << "Retry frame " << f;
  const SymbolDef& face = symbol("StitchStartFace");
  for (int f : {1, 2}) EXPECT_TRUE(stopsOn(face, f)) << "Start's face frame " << f;
  const SymbolDef& board = symbol("StitchBoard");
  EXPECT_TRUE(stopsOn(board, 1));
  EXPECT_TRUE(stopsOn(board, *board.frameOf("anim")));
  const SymbolDef& needle = symbol("mc_needle_320");
  EXPECT_TRUE(stopsOn(needle, 1));
  EXPECT_TRUE(steers(needle, 5, Steering::Kind::GotoAndPlay)) << "the stitch loops 2 to 5";
  EXPECT_TRUE(symbol("StitchTutorial").hasLabel("blank"));
}

}  // namespace
}  // namespace lumora::test
