// Home played by pointer on the real art: the whole chapter from its card to the next card, and
// the turns of the story that a child can take on the way.
#include <iostream>
#include <utility>

#include "home_fixture.h"

namespace lumora::test {
namespace {

// Plays home from wish to wish by pointer, once right through and then along single turns that a
// child might take. Each step helper waits for its wish before pressing, while untilWish(n) plays
// the n - 1 steps before and stops there, so a test that needs the nth wish itself waits for it
// with tickUntilWish. Labels, frames and counts of started sounds stand for what is seen and
// heard, and values that change are noted before a turn and compared after it. The clock tests
// write levelTime directly to reach its end quickly.
TEST_F(HomeTest, TheChapterPlaysFromItsCardThroughNineWishesToTheNextCard) {
  tapOnTop("BtnPlay");
  tapOnTop("btnStart");
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(text("txtTime"), "03:00");
  EXPECT_EQ(tv(), "1111");
  picture("start");

  sitOnSofa();
  EXPECT_EQ(home().currentZorie.get(), &clip("zorie1"));
  EXPECT_EQ(label("zorie"), "blank");
  switchOn();
  EXPECT_EQ(tv(), "2121") << "standby: the switch on and the red lamp lit";
  EXPECT_EQ(starts(S::SOUND_SWITCHONOFF), 1);
  remoteOn();
  EXPECT_EQ(label("zorie1"), "startTvAnim");
  tickUntilLabel("zorie1", "normalTv");
  EXPECT_EQ(tv(), "2212") << "the cartoon plays with the green lamp lit";
  EXPECT_TRUE(home().part("remoteMc").visible());
  tickUntilLabel("rab", "lookAtZorie");
  EXPECT_EQ(label("zorie1"), "hiBunny");
  picture("hi-bunny");
  ballToBunny();
  EXPECT_EQ(label("rab"), "blank");
  EXPECT_EQ(label("rab1"), "rabBallLoop");
  tickUntilLabel("zorie1", "clapFrBall");
  EXPECT_EQ(label("rab1"), "rabBallLoop1");
  EXPECT_GE(starts(S::SOUND_FROGTV), 2) << "the cartoon croaks on every pass";
  picture("clap");
  remoteOff();
  tickUntilLabel("zorie1", "normal");
  // The remote takes the TV back to standby, not to 1111: the switch and the red lamp stay on
  // until the switch itself is pressed.
  EXPECT_EQ(tv(), "2121");
  switchOff();
  EXPECT_EQ(tv(), "1111");
  EXPECT_EQ(label("rab"), "normal");
  EXPECT_TRUE(home().part("ballMc").visible());
  sitOnFloor();
  EXPECT_EQ(home().currentZorie.get(), &clip("zorie2"));
  ballToZorie();
  EXPECT_EQ(label("zorie2"), "playWithBall");
  tickUntilLabel("zorie2", "lookAtMobile");
  EXPECT_TRUE(sounding(S::SOUND_MOBILERING));
  EXPECT_EQ(clip("mobileMc").currentFrame(), 2);
  phoneToZorie();
  EXPECT_FALSE(sounding(S::SOUND_MOBILERING));
  EXPECT_EQ(label("zorie2"), "talkMobile");
  picture("phone-call");
  // Nine wishes at 100 points give 900. The bar has gone from frame 1 to 91, and the last stretch
  // to 100 is left to the closing laugh.
  EXPECT_EQ(home().gameScore, 900);
  EXPECT_EQ(barFrame(), 91);

  tickUntilLabel("zorie2", "endLaugh");
  EXPECT_EQ(barFrame(), 100);
  EXPECT_FALSE(home().part("btnPause").mouseEnabled());
  EXPECT_TRUE(home().endFlag);
  untilPanelLive();
  const int secondsLeft = home().levelTime;
  // Each second left is worth 5 points: 40 seconds give a bonus of 200 and a total of 1100. Stars
  // go by the same seconds: 31 or more for three, 16 to 30 for two, fewer for one.
  EXPECT_EQ(state().totalScore1, 900 + secondsLeft * 5);
  EXPECT_EQ(state().star1, secondsLeft > 30 ? 3 : secondsLeft >= 16 ? 2 : 1);
  EXPECT_EQ(text("levelScore"), "900");
  EXPECT_EQ(text("bonusScore"), std::to_string(secondsLeft * 5));

  const int stars = state().taskupStar;
  const int selections = starts(S::SOUND_SELECTION);
  player().tap("btnNext");
  EXPECT_EQ(room(), nullptr) << "the card of level 2 replaces the room";
  EXPECT_EQ(state().currentLevel, 2);
  EXPECT_EQ(starts(S::SOUND_SELECTION), selections + 1);
  player().tick(11);
  EXPECT_EQ(state().taskupStar, stars + 1) << "the coin lands after the hand-over";
  std::cout << "home played through with " << secondsLeft << " seconds left\n";
}

TEST_F(HomeTest, TheHintHandLeavesTheCarriedRemoteAndComesBackWithIt) {
  startLevel(1);
  untilWish(3);
  tickUntilWish("wantRemoteOn");
  EXPECT_EQ(label("hand1"), "remoteLbl");
  const int bar = barFrame();
  player().tap("remoteMc");
  EXPECT_EQ(label("hand1"), "blank");
  EXPECT_FALSE(home().part("remoteMc").visible());
  player().tapAt({400, 450});  // on the rug, far from Zorie
  EXPECT_EQ(starts(S::SOUND_DROP), 1);
  EXPECT_EQ(barFrame(), bar - 2) << "a wrong drop while she waits costs two bar frames";
  player().tapAt({76, 306});  // where the remote lies: ignored while its copy is flying
  player().tick(11);
  EXPECT_EQ(label("hand1"), "remoteLbl");
  EXPECT_TRUE(home().part("remoteMc").visible());
  EXPECT_EQ(home().dragObject.get(), nullptr);
}

TEST_F(HomeTest, TheBunnysWishNeverTiresZorieAndAMissedBallCostsNothing) {
  startLevel(1);
  untilWish(4);
  tickUntilWish("wantBunnyBall");
  EXPECT_EQ(label("hand1"), "blank");
  const int bar = barFrame();
  player().tick(200);
  EXPECT_EQ(label("zorie1"), "normalTv");
  player().tap("ballMc");
  player().tapAt({700, 200});
  player().tick(11);
  // The bar is unchanged, where a miss with the remote costs two frames, and the 200 ticks of
  // waiting have not tired her either.
  EXPECT_EQ(barFrame(), bar);
  EXPECT_EQ(label("zorie1"), "normalTv");
  EXPECT_TRUE(home().part("ballMc").visible());
}

TEST_F(HomeTest, PressesOutOfTurnMoveNothing) {
  startLevel(1);
  tickUntilWish("wantSofa");
  // The switch, the TV and the phone before their wishes; Zorie dropped on the floor place.
  for (const Point p : {Point{394, 246}, Point{690, 236}, Point{772, 280}}) player().tapAt(p);
  EXPECT_EQ(home().gameScore, 0);
  EXPECT_EQ(tv(), "1111");
  player().tap("zorie");
  tapWithin("hitZorie2Place");
  // A wrong place does not send Zorie back as it does the remote, and there is no drop sound, so
  // the next press can set her down without picking her up again.
  EXPECT_EQ(home().dragObject->name(), "DZorie") << "she stays on the pointer";
  EXPECT_EQ(starts(S::SOUND_DROP), 0);
  tapWithin("hitZorie1Place");
  EXPECT_EQ(home().gameScore, 100);
}

TEST_F(HomeTest, WishesSixAndNineFloatWhereFiveAndEightDid) {
  startLevel(1);
  untilWish(5);
  tickUntilWish("wantRemoteOff");
  const auto where = [&] { return std::pair{clip("bubbleH").x(), clip("bubbleH").y()}; };
  // Read before the remote is handed over, because later wishes reuse the same bubble clip. Wish
  // six keeps the place but is mirrored, with scaleX -1; wish nine is not.
  const auto five = where();
  remoteOff();
  tickUntilWish("wantOffSwitch");
  EXPECT_EQ(where(), five);
  EXPECT_EQ(clip("bubbleH").scaleX(), -1);
  switchOff();
  sitOnFloor();
  tickUntilWish("wantBall");
  const auto eight = where();
  ballToZorie();
  tickUntilWish("wantMobile");
  EXPECT_EQ(where(), eight);
  EXPECT_EQ(clip("bubbleH").scaleX(), 1);
}

TEST_F(HomeTest, ThePhoneRingsFromTheThirdThrowAndRingsOnThroughAMissedDrop) {
  startLevel(1);
  untilWish(8);
  ballToZorie();
  int throws = 0;
  tickUntil(
      [&] {
        throws = starts(S::SOUND_BALL1);
        return sounding(S::SOUND_MOBILERING);
      },
      200, "the ring");
  EXPECT_EQ(throws, 3);
  EXPECT_EQ(home().nextActionH, "wantBall") << "the story waits for the third throw's end";
  tickUntilWish("wantMobile");
  player().tap("mobileMc");
  player().tapAt({100, 440});
  player().tick(11);
  EXPECT_TRUE(sounding(S::SOUND_MOBILERING));
}

TEST_F(HomeTest, TheClockRunningOutLosesTheChapterWithTheScoreAlone) {
  startLevel(1);
  sitOnSofa();
  home().levelTime = 1;
  player().tapAt({394, 246});  // the switch, too early: the bubble has not settled
  player().tick(25);
  EXPECT_EQ(room(), nullptr);
  // The sofa's 100 points are all there is: the early press on the switch earned nothing, and a
  // loss adds no bonus for time.
  EXPECT_EQ(state().totalScore1, 100);
  EXPECT_EQ(root().GameState, "lose");
}

TEST_F(HomeTest, AClockThatRunsOutDuringTheLastLaughLosesNothing) {
  startLevel(1);
  untilWish(9);
  phoneToZorie();
  tickUntilLabel("zorie2", "endLaugh");
  home().levelTime = 1;
  player().tapAt({760, 32});  // the pause button
  EXPECT_FALSE(state().Paused) << "the pause button is dead once the last laugh has started";
  untilPanelLive();
  // The bonus of 0 shows that the clock did reach zero under the laugh, and still the chapter was
  // won, with one star and the 900 points of the nine wishes.
  EXPECT_EQ(text("bonusScore"), "0");
  EXPECT_EQ(state().star1, 1);
  EXPECT_EQ(state().totalScore1, 900);
}

TEST_F(HomeTest, ReplayStartsHomeAgainFromTheBeginning) {
  startLevel(1);
  playChapter();
  player().tap("btnReplay");
  ASSERT_NE(room(), nullptr);
  EXPECT_EQ(text("txtTime"), "03:00");
  EXPECT_EQ(home().gameScore, 0);
  EXPECT_EQ(barFrame(), 1);
  EXPECT_EQ(tv(), "1111");
  EXPECT_EQ(label("zorie"), "normal");
  // A label left on zorie1 or zorie2 from the finished chapter would show Zorie a second time
  // beside the one at the start.
  for (const char* hidden : {"zorie1", "zorie2", "rab", "rab1"}) {
    EXPECT_EQ(label(hidden), "blank") << hidden;
  }
}

}  // namespace
}  // namespace lumora::test
