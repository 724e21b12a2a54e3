// The dressing played by pointer on the real art: entered as the stitching leaves it, the six
// garments put on in their three phases with Zorie's reactions, the laugh on a stopped clock, the
// star panel and its coin, and the jump to the designer's second visit with everything she wears
// and the chapter's clock, bar and score.
#include "dressing_fixture.h"
#include "scenes/fashion/designer_room.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kSecond = 25;  // ticks
constexpr int kLaugh = 20;
constexpr int kPanelLimit = 30;  // ticks from the panel's start to its rest at "end"

bool isRightReaction(const std::string& label) {
  return label == "thumbAnim" || label == "calpAnim" || label == "wowAnim";
}

TEST_F(DressingTest, SixGarmentsInThreePhasesThenTheLaughThePanelAndTheDesignersSecondVisit) {
  const HandOver in{300, 130, 2000};
  const int stars = state().taskupStar;
  enterFromTheStitching(in, "PinkDress");
  EXPECT_EQ(text("txtTime"), "05:00");
  EXPECT_EQ(barFrame(), in.bar);
  EXPECT_EQ(clip("gameBar").totalFrames(), kBarFrames);
  EXPECT_EQ(text("scoreText"), std::to_string(in.score));
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 0) << "the stitching restarts the branch's track";
  picture("start");

  // Tick 7: the base garments are offered and pulse; the jacket may be lifted early.
  player().tick(kFirstAction - 1);
  for (const std::string& g : kBase) EXPECT_FALSE(lifts(g)) << g;
  player().tick(1);
  for (const std::string& g : kBase) EXPECT_TRUE(lifts(g)) << g;
  EXPECT_TRUE(lifts("jacketMc"));
  EXPECT_FALSE(dressing().isWaitingH) << "the idle clock runs";
  player().tick(2);
  for (const std::string& g : kBase) EXPECT_EQ(room()->part(g).filters().size(), 1U) << g;
  EXPECT_TRUE(room()->part("jacketMc").filters().empty());
  EXPECT_EQ(starts(S::SOUND_HIGHLIGHETDLOOP), 0) << "the pulse is silent";
  picture("phase1");

  // The top: lifted, its group stops pulsing; put on, it scores and she reacts.
  player().tap("topMc");
  ASSERT_TRUE(carrying());
  EXPECT_EQ(dressing().dragObject->name(), "DtopMc");
  EXPECT_FALSE(room()->part("topMc").visible());
  EXPECT_EQ(starts(S::SOUND_CLICK), 1);
  EXPECT_FALSE(dressing().pulse.isGlow);
  for (const std::string& g : kBase) EXPECT_TRUE(room()->part(g).filters().empty()) << g;
  picture("topCarried");
  tapWithin("hitBodyPart");
  EXPECT_FALSE(carrying());
  EXPECT_EQ(dressing().gameScore, in.score + 100);
  EXPECT_EQ(barFrame(), in.bar + 2);
  EXPECT_EQ(state().babyTopDress, "yellowTop");
  EXPECT_TRUE(isRightReaction(label("zorie"))) << label("zorie");
  EXPECT_EQ(figureLabel("pantMc"), "normal");
  picture("firstReaction");
  untilZorieRests();
  EXPECT_EQ(wears("top"), "yellowTop");
  EXPECT_FALSE(room()->part("topMc").visible()) << "a garment on stays off its rail";

  // The shoes before the pants show her knee socks; the pants then cover them.
  putOn("shoesMc");
  EXPECT_EQ(state().babyShoes, "finalShoes");
  EXPECT_EQ(state().babyLeg, "extraOrdnery");
  EXPECT_EQ(wears("shoeLeft"), "finalShoes");
  offer("pantMc");
  EXPECT_EQ(state().babyLeg, "finalPantD");
  EXPECT_EQ(figureLabel("pantMc"), "finalPantD");
  EXPECT_EQ(figureLabel("shoesMc"), "finalShoes");
  EXPECT_FALSE(lifts("jacketMc")) << "nothing can be lifted until the reaction ends";
  EXPECT_FALSE(dressing().isJacketTween);
  untilZorieRests();

  // Phase 2: the jacket alone pulses.
  EXPECT_TRUE(dressing().isJacketTween);
  player().tick(2);
  EXPECT_EQ(room()->part("jacketMc").filters().size(), 1U);
  picture("phase2");
  player().tap("jacketMc");
  picture("jacketCarried");
  tapWithin("hitBodyPart");
  EXPECT_EQ(state().babyTopDress, "redJacket");
  EXPECT_EQ(state().babyHand, "finalHandD");
  untilZorieRests();
  EXPECT_EQ(wears("armLeft"), "finalHandD");

  // Phase 3: the necklace, then the muffler finishes the dress.
  putOn("necklessMc");
  EXPECT_EQ(state().babyTopDress, "necklessDress");
  EXPECT_EQ(state().babyFinalDressColor, "normal");
  offer("mufflerMc");
  EXPECT_EQ(state().babyTopDress, "finalDress");
  EXPECT_EQ(state().babyFinalDressColor, "finalDress");
  EXPECT_EQ(figureLabel("topMc"), "finalDress");
  EXPECT_EQ(dressing().gameScore, in.score + 600);
  EXPECT_EQ(barFrame(), in.bar + 12);
  const int seconds = dressing().levelTime;
  untilZorieRests();

  // She laughs for 20 ticks on a stopped clock.
  ASSERT_EQ(label("zorie"), "laugh");
  EXPECT_TRUE(dressing().isTimeStop12);
  EXPECT_TRUE(sounding(S::SOUND_LAUGH));
  const std::string clock = text("txtTime");
  picture("laugh");
  player().tick(kLaugh - 1);
  EXPECT_EQ(clip("taskUp").currentFrame(), 1);
  player().tick(1);
  EXPECT_FALSE(sounding(S::SOUND_LAUGH));
  EXPECT_GT(clip("taskUp").currentFrame(), 1) << "the panel comes up on the 20th tick";
  EXPECT_EQ(starts(S::SOUND_LEVELUP), 1);
  tickUntilLabel("taskUp", "end", kPanelLimit);
  EXPECT_EQ(text("txtTime"), clock);
  EXPECT_EQ(dressing().levelTime, seconds);
  picture("panel");

  // Next flies the coin; its landing counts the star and hands over to the designer.
  player().tap("btnNextTS");
  EXPECT_EQ(starts(S::SOUND_COINS), 1);
  tickUntil([&] { return standIn() != nullptr; }, kFlightTicks, "the jump to the designer");
  EXPECT_EQ(state().taskupStar, stars + 1);
  EXPECT_EQ(state().currentLevel, 7);
  EXPECT_TRUE(state().isFashionScreen);
  EXPECT_EQ(state().lTime, seconds);
  EXPECT_EQ(standIn()->lTimeAtBuild, seconds);
  EXPECT_EQ(state().barFrame, in.bar + 12);
  EXPECT_EQ(state().scoreGame, in.score + 600);
  EXPECT_EQ(state().babyDressColor, "PinkDress");
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME7), 1);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 0);
  // What was measured: the seconds the room took.
  RecordProperty("seconds", in.seconds - seconds);
}

// The make-up branch done: no panel; the jump comes 20 ticks after the laugh starts.
TEST_F(DressingTest, WithTheMakeUpDoneTheLaughLeadsStraightToTheDesigner) {
  state().isMakeUpScreen = true;
  const int stars = state().taskupStar;
  enterAndStart();
  putOnAll(kAllSix);
  ASSERT_EQ(label("zorie"), "laugh");
  player().tick(kLaugh - 1);
  EXPECT_EQ(standIn(), nullptr);
  player().tick(1);
  ASSERT_NE(standIn(), nullptr);
  EXPECT_EQ(state().currentLevel, 7);
  EXPECT_TRUE(state().isFashionScreen);
  EXPECT_EQ(state().taskupStar, stars);
  EXPECT_EQ(starts(S::SOUND_LEVELUP), 0);
}

// The time-out while the top is carried: the copy parked, no more pick-ups, the lose screen; only
// the score is handed on.
TEST_F(DressingTest, ATimeOutWhileCarryingParksTheCopyAndLosesWithTheScoreAlone) {
  const HandOver in{1, 40, 900};
  enterAndStart(in);
  player().tap("topMc");
  ASSERT_TRUE(carrying());
  const auto carried = room()->part("DtopMc").shared_from_this();
  const auto kept = room()->shared_from_this();
  player().tick(kSecond - kFirstAction - 1);
  EXPECT_EQ(root().GameState, "game");
  player().tick(1);
  EXPECT_EQ(root().GameState, "lose");
  auto& gone = static_cast<Step12_Lumora&>(*kept);
  EXPECT_EQ(gone.levelTime, 0);
  EXPECT_TRUE(gone.endGame);
  EXPECT_FALSE(gone.canPick);
  EXPECT_NEAR(carried->x(), -300, 1e-9);
  EXPECT_EQ(state().scoreGame, in.score);
  EXPECT_EQ(state().lTime, in.seconds);
  EXPECT_EQ(state().barFrame, in.bar);
}

// With the designer's room real behind it: the branch's last jump builds his second visit, which
// shows Zorie in everything she has put on and takes over the chapter's clock, bar and score.
class DressingToDesignerTest : public DressingTest {
 protected:
  [[nodiscard]] std::set<int> roomsPlayed() const override { return {kRoom, 7}; }
  void registerBranch(Library& library) override {
    registerDressing(library);
    registerDesignerRoom(library);
  }
};

TEST_F(DressingToDesignerTest, TheJumpBuildsTheDesignersSecondVisitWithZorieDressed) {
  state().isMakeUpScreen = true;
  const HandOver in{250, 100, 3000};
  enterAndStart(in);
  putOnAll(kAllSix);
  const int seconds = dressing().levelTime;
  player().tick(kLaugh);
  auto* designer = dynamic_cast<Step7_Lumora*>(room());
  ASSERT_NE(designer, nullptr);
  EXPECT_TRUE(designer->secondVisit());
  EXPECT_EQ(designer->levelTime, seconds);
  EXPECT_EQ(designer->gameScore, in.score + 600);
  EXPECT_EQ(barFrame(), in.bar + 12);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME7), 1);
  const auto wornThere = [&](const char* part) {
    return dynamic_cast<Clip&>(*clip("zorie").find(part)).currentLabel();
  };
  EXPECT_EQ(wornThere("finish"), "finalDress");
  EXPECT_EQ(wornThere("dress"), "PinkDress");
  EXPECT_EQ(wornThere("top"), "finalDress");
  EXPECT_EQ(wornThere("legLeft"), "finalPantD");
  EXPECT_EQ(wornThere("shoeLeft"), "finalShoes");
  EXPECT_EQ(wornThere("armLeft"), "finalHandD");
  picture("designersSecondVisit");
}

}  // namespace
}  // namespace lumora::test
