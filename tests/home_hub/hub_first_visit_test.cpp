// The hall's first visit by the tick: when the bubbles play, what a wrong drop of the phone
// costs, and how long Zorie and the designer wait before their moods change.
#include "hub_fixture.h"

namespace lumora::test {
namespace {

TEST_F(HubTest, ThePhoneIsWishedOnThe24thTickAndTakesNoPressBeforeItsBubbleRests) {
  startLevel(2);
  player().tick(23);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 1);
  EXPECT_EQ(hub().nextActionH, "wantMobile");  // asked for on the 10th tick
  const Rect phone = room()->part("phoneMc").boundsIn(nullptr);
  player().tapAt({phone.x + phone.width / 2, phone.y + phone.height / 2});
  EXPECT_EQ(hub().dragObject.get(), nullptr);
  player().tick(1);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<Clip&>(*clip("bubbleH").find("hint")).currentLabel(), "wantMobile");
  player().tick(1);
  EXPECT_EQ(label("bubbleH"), "canAct");
  EXPECT_EQ(label("hand1"), "blank");  // the bubble shows the phone; no hand points at it
}

TEST_F(HubTest, AWrongDropOfThePhoneFliesItBackAndCostsAMoodButNoBarBelowItsStart) {
  startLevel(2);
  tickUntilWish("wantMobile");
  player().tap("phoneMc");
  Clip& phone = clip("phoneMc");
  EXPECT_TRUE(phone.visible());  // left in sight with its handset taken up
  EXPECT_EQ(phone.currentLabel(), "taken");
  player().tapAt({700, 420});  // away from Zorie
  EXPECT_EQ(starts(S::SOUND_DROP), 1);
  EXPECT_EQ(barFrame(), 1);
  EXPECT_EQ(label("zorie"), "tense");
  player().tick(10);  // the 0.4 s flight
  EXPECT_EQ(phone.currentLabel(), "inPlace");
  EXPECT_TRUE(phone.mouseEnabled());
  player().tick(1);  // the press catcher lets presses through from the next tick on
  player().tap("phoneMc");
  // Zorie takes the phone anywhere within her bounding box, also where her picture is clear.
  const Rect box = room()->part("zorie").boundsIn(nullptr);
  const Point corner{box.x + 2, box.y + 2};
  ASSERT_FALSE(room()->part("zorie").hitTestPoint(corner, true));
  player().tapAt(corner);
  EXPECT_EQ(label("zorie"), "talkMobile");
  EXPECT_EQ(barFrame(), 11);  // still the visit's first right action
}

TEST_F(HubTest, TheDesignerWaitsInHisOwnBubbleAndTurnsTenseOnceWhileZorieStaysCalm) {
  startLevel(2);
  takeTheCall();
  tickUntil([&] { return hub().showBubbleD; }, 400, "the designer's wish");
  EXPECT_EQ(hub().nextActionD, "clickUncle");
  player().tick(7);
  EXPECT_EQ(clip("bubbleD").currentFrame(), 1);
  player().tick(1);  // the 8th tick after the greeting asked for it
  EXPECT_EQ(clip("bubbleD").currentFrame(), 2);
  player().tick(1);
  EXPECT_EQ(label("bubbleD"), "canAct");

  const std::size_t sounds = audio_.channels.size();
  player().tick(50);
  EXPECT_EQ(label("uncle"), "normal");
  player().tick(1);  // the 51st tick after his bubble rested
  EXPECT_EQ(label("uncle"), "tense");
  EXPECT_EQ(audio_.channels.size(), sounds);  // silently
  player().tick(200);
  EXPECT_EQ(label("uncle"), "tense");
  EXPECT_EQ(label("zorie"), "normal");  // her mood clock stands from the phone's drop on

  player().tap("uncle");  // tense, and it counts as well
  EXPECT_EQ(barFrame(), 13);
  EXPECT_EQ(hub().gameScore, 200);
  EXPECT_EQ(clip("bubbleD").currentFrame(), 1);
  tickUntil([&] { return label("uncle") == "blank"; }, 20, "the designer's going");
  player().tick(300);  // the doors wait as long as they must
  EXPECT_EQ(label("zorie"), "normal");

  // At a door's wish she waits 50 ticks a step.
  player().tap("makeUpDoor");
  tickUntilWish("pickMakeup");
  player().tick(50);
  EXPECT_EQ(label("zorie"), "normal");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "watch");
  EXPECT_TRUE(sounding(S::SOUND_WATCH));
}

}  // namespace
}  // namespace lumora::test
