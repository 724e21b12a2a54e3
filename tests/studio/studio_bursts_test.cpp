// Zorie's bursts from the end screens, the soap bubbles and the heart balloon, end in the studio
// too: placed two holders below level 13, the real burst's last frame calls the room, which ends
// it as it ends the same play of its own props.
#include "studio_fixture.h"

namespace lumora::test {
namespace {

struct Burst {
  const char* zorie;     // the end screen's Zorie, whose frame shows the burst
  const char* label;     // her frame with the burst
  int ticksToEnd;        // from that frame's first tick to the burst's last frame
  StudioPropIndex prop;  // the studio's play that ends the same way
};

class StudioBurstTest : public StudioTest, public testing::WithParamInterface<Burst> {};

TEST_P(StudioBurstTest, TheBurstsLastFrameEndsItInTheRoomTwoHoldersUp) {
  const Burst& burst = GetParam();
  enterFirstVisit();
  Step13_Lumora& room = studio();
  // Mid-play, as the room's own plays leave it: a count under way and no shake hint.
  room.propsCnt = 2;
  room.resetShakeFunction();
  auto zorie = game().runtime.makeAs<Clip>(burst.zorie);
  room.addChild(zorie);
  zorie->gotoAndStop(burst.label);

  player().tick(burst.ticksToEnd - 1);
  EXPECT_EQ(room.propsCnt, 2) << "not before the burst's last frame";
  EXPECT_FALSE(room.isSpecExp);
  player().tick();
  EXPECT_EQ(room.propsCnt, 0);
  EXPECT_EQ(label("zorie"), studioProp(burst.prop).rest);
  EXPECT_TRUE(room.isSpecExp) << "the shake hint waits again";
  room.removeChild(zorie.get());
}

INSTANTIATE_TEST_SUITE_P(EndScreens, StudioBurstTest,
                         testing::Values(Burst{"WinZorie", "bubbleAnim", 65, kBubbles},
                                         Burst{"LoseZorie", "brustBalloon", 13, kBalloon}),
                         [](const testing::TestParamInfo<Burst>& row) {
                           return std::string(row.param.zorie);
                         });

}  // namespace
}  // namespace lumora::test
