// The waiting corner played by pointer on the real art: from the hair room's hand-over through
// the call, the wait, the shock and the box to the make-up room, and the turns a child can take
// on the way: a tired Zorie, phones given in the wrong place, a pause, the clock running out.
#include <iostream>

#include "phone_call_fixture.h"

namespace lumora::test {
namespace {

constexpr int kTicksOfOneWait = 13;  // one tap of her foot
constexpr int kFlightTicks = 11;     // 0.4 s back to the table, and the tick that sees it landed

TEST_F(PhoneCallTest, TheCallLeadsThroughTheWaitAndTheShockToTheBoxAndTheMakeupRoom) {
  enter({.seconds = 250, .bar = 60, .score = 700});
  EXPECT_EQ(text("txtTime"), "04:10") << "the clock goes on from the hair room's";
  EXPECT_EQ(text("scoreText"), "700");
  EXPECT_EQ(text("starText"), std::to_string(state().taskupStar));
  EXPECT_EQ(barFrame(), 60);
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), 0);
  const int tracks = trackStarts();
  EXPECT_EQ(tracks, 1) << "the corner's own track starts with it";
  picture("start");

  player().tapAt(where("mobileMc"));
  EXPECT_FALSE(carrying()) << "the phone waits for its wish";
  player().tick(9);
  EXPECT_EQ(label("zorie"), "normal");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "herethere");
  tickUntilLabel("zorie", "normal", 30);
  picture("lookedAbout");
  // Her wish plays 15 ticks after she has looked about her, and settles on the next.
  player().tick(14);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 1);
  player().tick(1);
  EXPECT_EQ(clip("bubbleH").currentFrame(), 2);
  player().tick(1);
  EXPECT_EQ(label("bubbleH"), "canAct");
  EXPECT_EQ(label("hint"), "wantMobile");
  EXPECT_EQ(clip("bubbleH").x(), 239.05);
  EXPECT_EQ(clip("bubbleH").scaleX(), 1);

  givePhone();
  EXPECT_EQ(corner().gameScore, 800);
  EXPECT_EQ(barFrame(), 62);
  EXPECT_EQ(label("zorie"), "talkOnMobile");
  EXPECT_EQ(label("hand1"), "blank");
  EXPECT_FALSE(room()->part("mobileMc").visible()) << "she holds it in her hand";
  EXPECT_FALSE(room()->part("hitZorie").mouseEnabled());
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_EQ(starts(S::SOUND_SELPOPUP), 1);
  picture("onThePhone");

  player().tapAt(where("makeUpBoxMc"));
  EXPECT_EQ(corner().gameScore, 800) << "the box waits for its wish";
  tickUntil([&] { return sounding(S::SOUND_ZORIETALK); }, 5, "her chat");
  tickUntil([&] { return !sounding(S::SOUND_ZORIETALK); }, 40, "the end of her chat");
  tickUntilLabel("zorie", "waitingAnim", 50);
  EXPECT_TRUE(room()->part("mobileMc").visible()) << "the phone is back on its table";
  EXPECT_FALSE(room()->part("mobileMc").mouseEnabled());
  picture("waiting");

  player().tick(3 * kTicksOfOneWait - 2);
  EXPECT_EQ(label("zorie"), "waitingAnim");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "shockAnim") << "at the end of the third tap of her foot";
  EXPECT_EQ(starts(S::SOUND_SHOCKING), 1);
  picture("shock");
  tickUntilLabel("zorie", "canUHelp", 20);
  picture("askingForHelp");
  tickUntil([&] { return starts(S::SOUND_CANUHELPTALK) == 1; }, 50, "her plea");
  EXPECT_EQ(starts(S::SOUND_ZORIETALK), 2);

  untilBoxWish();
  EXPECT_EQ(label("hint"), "wantMakeupBox");
  EXPECT_EQ(clip("bubbleH").x(), 239.05) << "where the phone's wish floated";
  player().tick(51);
  EXPECT_EQ(label("zorie"), "watch") << "she tires of this wish too";
  EXPECT_TRUE(sounding(S::SOUND_WATCH));
  picture("boxWish");

  const int seconds = corner().levelTime;
  EXPECT_LT(seconds, 250);
  openBox();
  ASSERT_NE(makeupRoom(), nullptr) << "the make-up room replaces the corner at once";
  EXPECT_EQ(state().currentLevel, 6);
  EXPECT_EQ(makeupRoom()->lTimeAtBuild, seconds);
  EXPECT_EQ(state().barFrame, 64);
  EXPECT_EQ(state().scoreGame, 900);
  EXPECT_EQ(root().GameState, "game");
  EXPECT_FALSE(sounding(S::SOUND_WATCH));
  EXPECT_EQ(starts(S::SOUND_SELSCREENBTN), 1) << "the click over the make-up room";
  EXPECT_TRUE(sounding(S::SOUND_SELSCREENBTN));
  EXPECT_EQ(trackStarts(), tracks + 1) << "the corner's track begun again";
  EXPECT_TRUE(test::sounding(audio_, musicTable()[S::MUSIC_INGAME5].asset));
  std::cout << "the corner handed on with " << seconds << " seconds left\n";
}

TEST_F(PhoneCallTest, ZorieTiresStepByStepWhileHerPhoneWaits) {
  enter();
  tickUntilWish("wantMobile", 100);
  player().tick(50);
  EXPECT_EQ(label("zorie"), "normal");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "watch");
  EXPECT_EQ(starts(S::SOUND_WATCH), 1);
  player().tick(50);
  EXPECT_EQ(label("zorie"), "tense");
  player().tick(50);
  EXPECT_EQ(label("zorie"), "sobbing");
  EXPECT_TRUE(sounding(S::SOUND_SOB));
  EXPECT_FALSE(sounding(S::SOUND_WATCH));
  picture("sobbing");
  player().tick(50);
  EXPECT_EQ(label("zorie"), "tense");
  player().tick(1);
  EXPECT_FALSE(sounding(S::SOUND_SOB));
  EXPECT_EQ(starts(S::SOUND_TENSED), 2);
}

// Given anywhere but within the area over her, the phone flies back to its table: each time a
// drop, two bar frames and a jump of her mood. The pause button pauses nothing meanwhile.
TEST_F(PhoneCallTest, APhoneGivenElsewhereFliesBackAndCostsBarAndMood) {
  enter({.bar = 60});
  tickUntilWish("wantMobile", 100);
  // Within Zorie's outline, right of the area that takes the phone.
  const Rect zorie = room()->part("zorie").boundsIn(nullptr);
  const Rect area = room()->part("hitZorie").boundsIn(nullptr);
  ASSERT_GT(zorie.x + zorie.width, area.x + area.width + 8);
  const Point besideArea{(zorie.x + zorie.width + area.x + area.width) / 2,
                         area.y + area.height / 2};

  struct Miss {
    Point at;
    const char* moodAfter;
  };
  const Miss misses[] = {{besideArea, "tense"}, {kPauseButton, "sobbing"}, {kOnTheRug, "sobbing"}};
  int bar = 60;
  int drops = 0;
  for (const Miss& m : misses) {
    player().tap("mobileMc");
    EXPECT_TRUE(room()->part("hitZorie").mouseEnabled());
    player().tapAt(m.at);
    bar -= 2;
    EXPECT_EQ(starts(S::SOUND_DROP), ++drops);
    EXPECT_EQ(barFrame(), bar);
    EXPECT_EQ(label("zorie"), m.moodAfter);
    EXPECT_FALSE(state().Paused);
    EXPECT_FALSE(room()->part("mobileMc").visible()) << "still on its way back";
    player().tick(kFlightTicks);
    EXPECT_FALSE(carrying());
    EXPECT_TRUE(room()->part("mobileMc").visible());
    EXPECT_TRUE(room()->part("mobileMc").mouseEnabled());
    EXPECT_FALSE(room()->part("hitZorie").mouseEnabled());
  }
  EXPECT_EQ(corner().gameScore, 700);
  player().tap("mobileMc");
  tapWithin("hitZorie");
  EXPECT_EQ(label("zorie"), "talkOnMobile");
  EXPECT_EQ(barFrame(), bar + 2);
}

// Paused, the clock and the bubble stand still while Zorie's animation plays on and asks for the
// box; her wish shows once the game goes on.
TEST_F(PhoneCallTest, APauseHoldsTheClockAndTheBubbleWhileHerPleaPlaysOn) {
  enter();
  givePhone();
  tickUntilLabel("zorie", "canUHelp", 200);
  player().tap("btnPause");
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(root().GameState, "pause");
  EXPECT_EQ(clip("btnPause").currentFrame(), 2) << "its pressed look under the pause screen";
  EXPECT_EQ(room()->part("bigHand").x(), -500);
  const std::string clock = text("txtTime");
  picture("paused");

  player().tick(100);
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(corner().nextActionH, "wantMakeupBox");
  EXPECT_EQ(clip("bubbleH").currentFrame(), 1) << "the wish waits for the game to go on";
  EXPECT_EQ(text("txtTime"), clock);
  EXPECT_EQ(clip("btnPause").currentFrame(), 2);

  player().tap("btnPlay");
  ASSERT_FALSE(state().Paused);
  player().tick(1);
  EXPECT_EQ(clip("btnPause").currentFrame(), 1);
  EXPECT_TRUE(room()->part("bigHand").visible()) << "the hand cursor follows again";
  tickUntilWish("wantMakeupBox", 17);
}

// The clock runs through every animation: five seconds carried in are 125 ticks, whatever plays.
TEST_F(PhoneCallTest, TheClockRunningOutDuringTheCallLosesWithTheScoreReached) {
  state().totalScore2 = 1234;
  enter({.seconds = 5, .score = 700});
  int ticks = 0;
  std::string lastPose;
  while (room() != nullptr && ticks < 200) {
    if (corner().nextActionH == "wantMobile" && label("bubbleH") == "canAct" &&
        corner().gameScore == 700) {
      player().tap("mobileMc");
      tapWithin("hitZorie");
    }
    lastPose = label("zorie");
    player().tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 125);
  EXPECT_EQ(lastPose, "talkOnMobile");
  EXPECT_EQ(root().GameState, "lose");
  EXPECT_EQ(state().scoreGame, 800);
  EXPECT_EQ(state().totalScore2, 1234) << "the chapter's total is the hall's to write";
  EXPECT_EQ(makeupRoom(), nullptr);
}

}  // namespace
}  // namespace lumora::test
