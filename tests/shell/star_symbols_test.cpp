// The star animation's two forms, the score panel that starts it, and the click star.
#include <gtest/gtest.h>

#include "shell/star_symbols.h"
#include "shell_fixture.h"

namespace lumora::test {
namespace {

// Tests put clips straight onto the shared stage, so the fixture remembers each one and takes it
// off again afterwards.
class StarSymbolsTest : public ShellTest {
 protected:
  // The symbol must already be in the library, since it is made by name. The clip is kept in
  // shown_, so a reference held by the test alone is not what keeps it alive.
  ClipPtr show(const std::string& symbol) {
    auto clip = game().runtime.make(symbol);
    game().runtime.stage().addChild(clip);
    shown_.push_back(clip);
    return clip;
  }
  void TearDown() override {
    for (auto& c : shown_) {
      // A clip that has already left its parent is skipped. The removal comes before the base
      // class's teardown, while the stage is still there.
      if (c->parent() != nullptr) c->parent()->removeChild(c.get());
    }
    ShellTest::TearDown();
  }
  // Which star sounds are still sounding, as "123" digits.
  std::string starSounds() {
    std::string out;
    // The digit is the channel's place in the recorded list, so it equals the star's number only
    // if the list was empty before the animation began.
    const auto channels = audio_.channelsOf("StarSound1_Lumora");
    for (std::size_t i = 0; i < channels.size(); ++i) {
      if (channels[i]->playing()) out += std::to_string(i + 1);
    }
    return out;
  }
  std::vector<ClipPtr> shown_;
};

TEST_F(StarSymbolsTest, EachFormStopsAfterAsManyStarsAsTheStateSays) {
  struct Case {
    const char* form;
    int star;
    int stopFrame;
    int starts;            // star sounds started
    const char* sounding;  // which of them still sound
  };
  // Star counts of 0 and 5 run to the end just as 3 does. For StarAnimLong with 2 stars, the clip
  // stops on frame 27 after two starts, and "2" says that the second sound cut off the first.
  const Case cases[] = {
      {"StarAnimLong", 1, 15, 1, "1"},  {"StarAnimLong", 2, 27, 2, "2"},
      {"StarAnimLong", 3, 39, 3, "3"},  {"StarAnimLong", 0, 39, 3, "3"},
      {"StarAnimLong", 5, 39, 3, "3"},  {"StarAnimShort", 1, 5, 1, "1"},
      {"StarAnimShort", 2, 12, 2, "2"}, {"StarAnimShort", 3, 17, 3, "3"},
      {"StarAnimShort", 0, 17, 3, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.star));
    // Each case needs a clean record: channels left from the case before would shift the digits of
    // starSounds and add to the count of starts.
    game().sound().stopAllSoundEffects();
    audio_.channels.clear();
    state().star = c.star;
    // The previous case leaves the flag true, so without this reset the later check would pass
    // even if the animation never set it.
    state().starFlag = false;
    ClipPtr stars = show(c.form);
    player().tick(5);
    EXPECT_EQ(stars->currentFrame(), 1);  // it waits
    stars->gotoAndPlay(2);
    // More ticks than the longest form has to run, so a missed stop frame shows up as a wrong
    // frame.
    player().tick(50);
    EXPECT_EQ(stars->currentFrame(), c.stopFrame);
    EXPECT_FALSE(stars->isPlaying());
    EXPECT_TRUE(state().starFlag);
    EXPECT_EQ(startsOf(audio_, "StarSound1_Lumora"), c.starts);
    EXPECT_EQ(starSounds(), c.sounding);
    // Resetting it does not clear the flag: that is the holder's own step.
    stars->gotoAndStop(1);
    EXPECT_TRUE(state().starFlag);
  }
}

TEST_F(StarSymbolsTest, TheShortFormPlayedOnPastItsLastStarStopsOnFrame21) {
  state().star = 3;
  ClipPtr stars = show("StarAnimShort");
  // Frame 18 lies just beyond the third star's stop at 17, so only a further stop on 21 can hold
  // the clip within these ten ticks.
  stars->gotoAndPlay(18);
  player().tick(10);
  EXPECT_EQ(stars->currentFrame(), 21);
}

class ScorePanelTest : public StarSymbolsTest {
 protected:
  void SetUp() override {
    // The symbols go into the library before the base SetUp runs. The score box is added ahead of
    // the panel that contains it.
    ArtBuilder b{library_};
    auto box = b.symbol("TestScoreBox");
    ArtBuilder::layer(*box, place(ContentKind::Symbol, "StarAnimShort", "starAnim", 1, 1));
    ArtBuilder::button(*box, "btnNext", 360, 380);
    b.add(box);
    auto panel = b.symbol(kLevelUpPanel, 24);
    // The panel's entry halts at this label; frames 16 to 24 are left for its way out.
    panel->labels = {{"end", 15}};
    ArtBuilder::backdrop(*panel);
    ArtBuilder::layer(*panel, place(ContentKind::Symbol, "TestScoreBox", "scoreBox", 1, 24));
    b.add(panel);
    StarSymbolsTest::SetUp();
  }
};

TEST_F(ScorePanelTest, ThePanelPlaysInStopsAtEndAndStartsItsStars) {
  state().currentLevel = 1;
  root().startLevel();
  ClipPtr panel = show(kLevelUpPanel);
  EXPECT_FALSE(panel->isPlaying());
  game().device.pointerVisible = false;
  // Resting, the panel itself takes no presses: the scene below gets them.
  EXPECT_EQ(game().runtime.stage().hitTarget({20, 20}), game().level());
  // From frame 2, 13 ticks lead exactly to frame 15, the "end" label.
  panel->gotoAndPlay(2);
  player().tick(13);
  EXPECT_EQ(panel->currentFrame(), 15);
  EXPECT_EQ(panel->currentLabel(), "end");
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_TRUE(game().device.pointerVisible);
  auto& stars = dynamic_cast<Clip&>(*panel->find("starAnim"));
  EXPECT_TRUE(stars.isPlaying());
  // Shown, a press on its background reaches nothing of the scene below.
  EXPECT_EQ(game().runtime.stage().hitTarget({20, 20}), panel.get());
  // Cleared so that an entry found after the press can only come from that press.
  log_.clear();
  player().tapAt({20, 20});
  EXPECT_TRUE(log_.empty());

  panel->play();
  // Nine ticks from 15 reach the last frame, 24, and within that same tick the panel is back at
  // rest on frame 1, ready to be shown again.
  player().tick(9);
  EXPECT_EQ(panel->currentFrame(), 1);
  EXPECT_FALSE(panel->isPlaying());
}

TEST_F(StarSymbolsTest, TheClickStarBurstsAndParksItselfOffScreen) {
  ArtBuilder b{library_};
  // Added before show, which makes the clip by name. Its 14 frames match the run below: 12 ticks
  // from frame 2 end on frame 14.
  b.add(b.symbol(kClickStar, 14));
  ClipPtr star = show(kClickStar);
  player().tick(3);
  EXPECT_EQ(star->currentFrame(), 1);
  // A visible position is set first, so the x of -1000 at the end must be the star's own doing.
  star->setPosition(300, 200);
  star->gotoAndPlay(2);
  player().tick(12);
  EXPECT_EQ(star->currentFrame(), 14);
  EXPECT_FALSE(star->isPlaying());
  EXPECT_EQ(star->x(), -1000);
}

}  // namespace
}  // namespace lumora::test
