// The atelier played by pointer on the real art: the first visit from the hall's fashion door to
// the dress colours, and the second from the dressing room back to the hall, each with its
// points, bar frames, clock, sounds and the look that results.
#include "designer_room_fixture.h"
#include "scenes/template/chapter_score.h"
#include "shell/lumora_root.h"

namespace lumora::test {
namespace {

constexpr int kFirstAction = 10;
constexpr int kSearchTicks = 37;  // three passes of the search: frames 1 to 14, then 2 to 14 twice
constexpr int kCelebration = 20;

TEST_F(DesignerRoomTest, TheFirstVisitRunsFromTheHallsDoorThroughTheMeasuringToTheRack) {
  throughTheFashionDoor();
  tickUntil([&] { return dynamic_cast<Step7_Lumora*>(room()) != nullptr; }, 50, "the atelier");
  const HandOver in{state().lTime, state().barFrame, state().scoreGame};
  EXPECT_EQ(atelier().levelTime, in.seconds);
  EXPECT_EQ(text("txtTime"), clockText(in.seconds));
  EXPECT_EQ(text("scoreText"), std::to_string(in.score));
  EXPECT_EQ(barFrame(), in.bar);
  EXPECT_EQ(clip("gameBar").totalFrames(), kBarFrames);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME7), 1);
  EXPECT_FALSE(atelier().secondVisit());
  EXPECT_EQ(label("zorie1"), "blank");
  EXPECT_FALSE(room()->part("plate").visible());
  picture("start");

  // Tick 10: Zorie looks at the designer, who asks which dress; she looks here and there.
  player().tick(kFirstAction - 1);
  EXPECT_EQ(label("designer"), "normal");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "lookAtDes");
  EXPECT_EQ(label("designer"), "whichDress");
  tickUntilLabel("zorie", "hereThereAnim", 40);
  EXPECT_EQ(label("designer"), "normal");

  // To the wardrobe: she searches it three times over from behind, then along the rail.
  turnToWardrobe();
  EXPECT_EQ(starts(S::SOUND_SUPRISEONE), 2);
  EXPECT_EQ(atelier().gameScore, in.score + 100);
  EXPECT_EQ(barFrame(), in.bar + 2);
  EXPECT_EQ(atelier().currentZorie.get(), &clip("zorie1"));
  EXPECT_EQ(label("zorie"), "blank");
  EXPECT_EQ(label("zorie1"), "searchingAnimPre");
  player().tick(kSearchTicks - 1);
  EXPECT_EQ(label("zorie1"), "searchingAnimPre");
  player().tick(1);
  EXPECT_EQ(label("zorie1"), "searchingAnim");
  EXPECT_EQ(atelier().loopCntH, 0);
  picture("searching");
  const int talks = starts(S::SOUND_ZORIETALK);  // she talked on the phone in the hall
  tickUntilLabel("zorie1", "wantTalk", 40);
  tickUntilLabel("zorie1", "lookDes2", 60);
  EXPECT_EQ(starts(S::SOUND_ZORIETALK), talks + 1);
  EXPECT_FALSE(sounding(S::SOUND_ZORIETALK));
  EXPECT_EQ(label("designer"), "okDesSay");

  // Back to the fitting step: the designer talks of measuring and the card goes up, still blank.
  faceFront();
  EXPECT_EQ(starts(S::SOUND_HAIRSTLISTOK), 1);
  EXPECT_EQ(atelier().gameScore, in.score + 200);
  EXPECT_EQ(barFrame(), in.bar + 4);
  EXPECT_EQ(atelier().currentZorie.get(), &clip("zorie"));
  EXPECT_EQ(label("zorie1"), "blank");
  EXPECT_EQ(label("designer"), "measurTalk");
  tickUntil([&] { return room()->part("plate").visible(); }, 40, "the measuring card");
  EXPECT_FALSE(room()->part("num1").visible());
  EXPECT_EQ(label("designer"), "normal");

  // He is carried to her side and measures her height, then her arms; the numbers go up.
  bringDesigner("wantZorie");
  EXPECT_EQ(atelier().gameScore, in.score + 300);
  EXPECT_EQ(barFrame(), in.bar + 6);
  EXPECT_EQ(label("zorie"), "blank");
  EXPECT_EQ(label("designer"), "measurment");
  picture("measureHeight");
  tickUntilLabel("designer", "measurment1", 30);
  picture("measureArms");
  tickUntilLabel("zorie", "clap", 30);
  EXPECT_EQ(label("designer"), "ExpNormalSit");
  EXPECT_TRUE(room()->part("num1").visible());
  EXPECT_TRUE(room()->part("num2").visible());
  EXPECT_TRUE(sounding(S::SOUND_CLAP));
  picture("clap");

  // Her clapping ends after 20 ticks; the rack takes no press before its wish rests.
  player().tick(kCelebration - 1);
  EXPECT_EQ(label("zorie"), "clap");
  player().tick(1);
  EXPECT_EQ(label("zorie"), "normal");
  EXPECT_FALSE(sounding(S::SOUND_CLAP));
  EXPECT_EQ(atelier().nextActionH, "wantClothScreen");
  player().tapAt(middleOf("hitClothRack"));
  EXPECT_EQ(atelier().gameScore, in.score + 300);
  untilRackWish();
  EXPECT_EQ(label("hand1"), "colthRackLbl");
  picture("wantRack");

  // The rack opens the dress colours with the clock's seconds of the tap.
  const int seconds = atelier().levelTime;
  EXPECT_LT(seconds, in.seconds);  // the clock ran all through the visit
  player().tap("hitClothRack");
  ASSERT_NE(standIn(), nullptr);
  EXPECT_EQ(state().currentLevel, 8);
  EXPECT_EQ(state().lTime, seconds);
  EXPECT_EQ(standIn()->lTimeAtBuild, seconds);
  EXPECT_EQ(state().barFrame, in.bar + 8);
  EXPECT_EQ(state().scoreGame, in.score + 400);
  EXPECT_FALSE(state().isFashionScreen);
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME8), 1);
}

// Every cycle of 8 ticks shows, silently: the glow after each tick from the pulse's second, as
// (blur, strength); a glow drawn stays until the next.
struct Glow {
  double blur;
  double strength;
};
constexpr Glow kCycle[] = {{7.8, 0.8}, {7.8, 0.8}, {8.6, 1.6}, {8.6, 1.6},
                           {7.8, 0.8}, {7.8, 0.8}, {7, 0},     {7, 0}};

TEST_F(DesignerRoomTest, TheSecondVisitTakesTheSelfieWithTheDressedZorieAndHandsBackToTheHall) {
  dressZorie();
  const HandOver in{200, 140, 2100};
  enter(kRoom, in);
  EXPECT_TRUE(atelier().secondVisit());
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME7), 1);
  EXPECT_FALSE(room()->part("plate").visible());
  player().tick(kFirstAction);
  EXPECT_EQ(label("designer"), "lookAwsome");
  picture("lookAwsome");
  tickUntilLabel("zorie", "okSay", 50);
  tickUntilLabel("zorie", "normal", 40);
  EXPECT_EQ(starts(S::SOUND_SURE), 1);
  // She wears what the dressing room put on her.
  EXPECT_EQ(dynamic_cast<Clip&>(*clip("zorie").find("finish")).currentLabel(), "finalDress");
  EXPECT_EQ(dynamic_cast<Clip&>(*clip("zorie").find("dress")).currentLabel(), "PinkDress");

  untilShutter();
  EXPECT_EQ(atelier().gameScore, in.score + 100);
  EXPECT_EQ(label("zorie"), "blank");
  EXPECT_FALSE(room()->part("mobileMc").visible());
  EXPECT_EQ(clip("zoomMobile").currentFrame(), 8);
  EXPECT_EQ(starts(S::SOUND_SWISHHAND), 1);
  picture("phone");

  // The shutter's pulse, tick by tick over two cycles; picks are left alone.
  auto& shutter = room()->part("camBtn");
  player().tick(1);
  EXPECT_TRUE(shutter.filters().empty()) << "a glow is drawn on the even steps only";
  for (int t = 0; t < 16; ++t) {
    player().tick(1);
    ASSERT_EQ(shutter.filters().size(), 1U) << "tick " << t;
    const Glow& wanted = kCycle[t % 8];
    EXPECT_NEAR(shutter.filters().front().blurX, wanted.blur, 1e-9) << "tick " << t;
    EXPECT_NEAR(shutter.filters().front().strength, wanted.strength, 1e-9) << "tick " << t;
  }
  EXPECT_EQ(shutter.filters().front().color, 0xFFFF00U);
  EXPECT_EQ(starts(S::SOUND_HIGHLIGHETDLOOP), 0);
  EXPECT_TRUE(atelier().canPick);

  // One tap on the shutter: the flash, the pose ends and the clock stops; a second does nothing.
  const Point shutterAt = *player().reachablePoint(shutter);
  player().tap(shutter);
  EXPECT_TRUE(shutter.filters().empty());
  EXPECT_FALSE(room()->part("optionsMc").visible());
  EXPECT_EQ(starts(S::SOUND_CAMSOUND), 1);
  picture("flash");
  player().tapAt(shutterAt);
  EXPECT_EQ(atelier().gameScore, in.score + 200);
  tickUntilLabel("zoomMobile", "blank", 20);
  tickUntilLabel("zorie", "laugh1", 20);
  EXPECT_EQ(label("designer"), "ExpNormalSit");
  EXPECT_TRUE(room()->part("mobileMc").visible());
  EXPECT_TRUE(sounding(S::SOUND_LAUGH));
  picture("laugh");
  const int seconds = atelier().levelTime;
  const std::string clock = text("txtTime");

  // She laughs for 20 ticks on a stopped clock; then the hall offers the make-up door.
  player().tick(kCelebration - 1);
  EXPECT_EQ(text("txtTime"), clock);
  EXPECT_EQ(label("zorie"), "laugh1");
  EXPECT_EQ(label("bubbleH"), "") << "no bubble in the second visit";
  player().tick(1);
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(hub()->visit(), Step2_Lumora::Visit::BackFromFashion);
  EXPECT_TRUE(state().isFashionScreen);
  EXPECT_EQ(state().lTime, seconds);
  EXPECT_EQ(hub()->levelTime, seconds);
  EXPECT_EQ(barFrame(), in.bar + 4);
  EXPECT_EQ(hub()->gameScore, in.score + 200);
  EXPECT_FALSE(sounding(S::SOUND_LAUGH));
  EXPECT_EQ(trackStarts(S::MUSIC_INGAME2), 1);
  tickUntil([&] { return !room()->part("makeUpDoor").filters().empty(); }, 20,
            "the make-up door offered");
  picture("backInTheHall");
}

}  // namespace
}  // namespace lumora::test
