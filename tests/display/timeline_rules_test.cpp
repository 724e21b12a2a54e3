// The timeline rules that the story depends on, one test per rule.
#include "fixture.h"

namespace lumora::test {
namespace {

using Log = std::vector<std::string>;

class TimelineRules : public DisplayTest {
 protected:
  // Every frame logs its entry, so tests clear the log after showing a clip to drop the "five:1"
  // of its creation.
  void SetUp() override {
    DisplayTest::SetUp();
    // A five-frame clip with a child square on frames 2 to 4.
    define({.name = "five",
            .frames = 5,
            .labels = {{"start", 1}, {"mid", 3}, {"end", 5}},
            .layers = {{drawingAt("square", "box", 2, 4)}}});
    logFrames("five", 5);
  }
};

TEST_F(TimelineRules, TicksAreFixedAndListenersRunBeforeTimelines) {
  auto clip = show("five");
  log.clear();
  runtime->stage().addEventListener(EventType::EnterFrame, [&](const Event&) {
    log.push_back("listener at " + std::to_string(clip->currentFrame()));
  });
  ticks(2);
  // The listener sees the frame shown before the advance, which is why it reports 1 ahead of
  // "five:2".
  EXPECT_EQ(log, (Log{"listener at 1", "five:2", "listener at 2", "five:3"}));
  EXPECT_EQ(Runtime::kTicksPerSecond, 25);
}

TEST_F(TimelineRules, ClipMadeOrSentDuringATickDoesNotAlsoAdvanceInIt) {
  auto sent = show("five");
  ClipPtr made;
  runtime->stage().addEventListener(EventType::EnterFrame, [&](const Event&) {
    if (!made) made = show("five");
    // Both guards make the listener act in the first tick only; otherwise the second tick would
    // send the clip back to 3 and hide its advance to 4.
    if (runtime->tick() == 1) sent->gotoAndPlay(3);
  });
  ticks(1);
  EXPECT_EQ(made->currentFrame(), 1);
  // A clip that also advanced in the same tick would be at 4 here, and the new one at 2.
  EXPECT_EQ(sent->currentFrame(), 3);
  ticks(1);
  EXPECT_EQ(made->currentFrame(), 2);
  EXPECT_EQ(sent->currentFrame(), 4);
}

TEST_F(TimelineRules, GotoPlacesChildrenThenRunsTheActionBeforeItReturns) {
  auto clip = show("five");
  bool childThere = false;
  // The box exists on frames 2 to 4 only, so the jump from frame 1 must place it before this
  // action looks for it. The captured flag is read right after the goto, with no tick between.
  library.registerAction("five", 3, [&](Clip& self) { childThere = self.find("box") != nullptr; });
  log.clear();
  clip->gotoAndStop("mid");
  EXPECT_TRUE(childThere);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(TimelineRules, SkippedFramesRunNothingAndARedirectWins) {
  auto clip = show("five");
  // A later registration for the same frame replaces the fixture's logging action, so this one
  // writes "five:4" itself.
  library.registerAction("five", 4, [&](Clip& self) {
    log.emplace_back("five:4");
    self.gotoAndStop(1);
  });
  log.clear();
  clip->gotoAndPlay(4);
  // Frames 2 and 3 leave no entry. The stop from the inner goto also outlasts the outer
  // gotoAndPlay, as the last check shows.
  EXPECT_EQ(log, (Log{"five:4", "five:1"}));
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineRules, GotoToTheShownFrameOnlySetsPlayingOrStopped) {
  auto clip = show("five");
  clip->gotoAndStop(3);
  // Kept to compare addresses: a rebuilt child would be a different object even under the same
  // name.
  auto* box = clip->find("box");
  log.clear();
  clip->gotoAndPlay(3);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->find("box"), box);
  clip->stop();
  ticks(3);
  EXPECT_TRUE(log.empty()) << "a stopped clip does not re-run its frame";
}

TEST_F(TimelineRules, NewClipPlaysAndRunsItsFirstFrameChildrenBeforeHolder) {
  define({.name = "outer", .frames = 2, .layers = {{symbolAt("five", "inner", 1, 2)}}});
  logFrames("outer", 2);
  log.clear();
  auto outer = show("outer");
  // At creation the child's action comes first, but on a tick the holder's frame runs before the
  // child's, as the second log shows.
  EXPECT_EQ(log, (Log{"five:1", "outer:1"}));
  EXPECT_TRUE(outer->isPlaying());
  ticks(1);
  EXPECT_EQ(log, (Log{"five:1", "outer:1", "outer:2", "five:2"}));
}

TEST_F(TimelineRules, SpanningPlacementKeepsItsInstanceAnyOtherIsNew) {
  // Frames 1-3 one span of `inner`, frames 4-5 another span under the same name.
  define({.name = "host",
          .frames = 5,
          .layers = {{symbolAt("five", "inner", 1, 3), symbolAt("five", "inner", 4, 5)}}});
  auto host = show("host");
  host->stop();
  // Held, so that the first instance can still be asked after its span has dropped it.
  auto first = std::static_pointer_cast<Clip>(host->findAs<Clip>("inner")->shared_from_this());
  // Frame 5 marks this instance, since a newly made one would start at 1. The host is stopped and
  // no tick runs, so only the gotos can change anything.
  first->gotoAndStop(5);  // state that must survive
  host->gotoAndStop(3);
  EXPECT_EQ(host->find("inner"), first.get());
  host->gotoAndStop(2);  // backwards too
  EXPECT_EQ(host->find("inner"), first.get());
  EXPECT_EQ(first->currentFrame(), 5);
  host->gotoAndStop(4);
  auto* second = host->findAs<Clip>("inner");
  EXPECT_NE(second, first.get());
  EXPECT_EQ(second->currentFrame(), 1);
  // The test's own reference keeps the first clip alive, but leaving its span has detached it from
  // the host.
  EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(TimelineRules, TimelinesWrapAndRunAgainUnderAStoppedHolder) {
  // The stop holds only the outer clip; the inner one has its own playhead and goes from 5 back to
  // 1 on the fifth tick.
  define(
      {.name = "outer", .frames = 1, .layers = {{symbolAt("five", "inner", 1, 1)}}, .stops = {1}});
  auto outer = show("outer");
  log.clear();
  ticks(5);
  EXPECT_EQ(log, (Log{"five:2", "five:3", "five:4", "five:5", "five:1"}));
}

TEST_F(TimelineRules, LabelsAndClamping) {
  auto clip = show("five");
  const struct {
    int frame;
    int shown;
    // Frames outside 1 to 5 clamp to the nearer end, and a frame without a label reports the last
    // one before it: 2 gives "start" and 4 gives "mid".
    const char* label;
  } cases[] = {{-3, 1, "start"}, {2, 2, "start"}, {3, 3, "mid"}, {4, 4, "mid"}, {99, 5, "end"}};
  for (const auto& c : cases) {
    clip->gotoAndStop(c.frame);
    EXPECT_EQ(clip->currentFrame(), c.shown) << c.frame;
    EXPECT_EQ(clip->currentLabel(), c.label) << c.frame;
  }
  // Unlike a frame number out of range, an unknown label is not clamped to anything.
  EXPECT_THROW(clip->gotoAndStop("nowhere"), std::logic_error);
}

TEST_F(TimelineRules, PositionAndChildrenSetByCodeSurviveTheTimeline) {
  define({.name = "mover", .frames = 3, .layers = {{[] {
                                          auto p = drawingAt("square", "box", 1, 3);
                                          Keyframe k;
                                          // The box starts at x = 0 on frame 1 and reaches 30 on
                                          // frame 3, which puts frame 2 at 15.
                                          k.frame = 3;
                                          k.transform.x = 30;
                                          p.keys.push_back(k);
                                          return p;
                                        }()}}});
  auto clip = show("mover");
  auto* box = clip->find("box");
  ticks(1);
  EXPECT_DOUBLE_EQ(box->x(), 15);  // eased linearly half way
  box->setX(100);
  auto extra = std::make_shared<Drawing>(library.drawing("square"));
  extra->setName("extra");
  clip->addChild(extra);
  // Three ticks from frame 2 pass 3, 1 and 2, so both the key at 30 and the wrap to the start get
  // a chance to overwrite the code's position or drop the added child.
  ticks(3);
  EXPECT_DOUBLE_EQ(box->x(), 100);
  EXPECT_EQ(clip->find("extra"), extra.get());
  EXPECT_EQ(clip->childIndex(extra.get()), clip->numChildren() - 1) << "code children stay on top";
}

TEST_F(TimelineRules, RemovedClipGetsNoMoreTicksAndAHandlerMayDropItsOwnHolder) {
  auto clip = show("five");
  log.clear();
  library.registerAction("five", 2, [&](Clip& self) {
    self.parent()->removeChild(&self);  // drops the last owner but this action's caller
    log.emplace_back("dropped");
  });
  // With the test's reference gone, the stage's is the one that keeps the clip, and the action
  // removes that one.
  clip.reset();
  ticks(3);
  // Further ticks would have added "five:3" and "five:4" if the clip were still being advanced.
  EXPECT_EQ(log, (Log{"dropped"}));
}

TEST_F(TimelineRules, NearestDescendantByNameHidesNesting) {
  define({.name = "deep", .frames = 1, .layers = {{symbolAt("five", "box", 1, 1)}}});
  define({.name = "top",
          .frames = 1,
          .layers = {{symbolAt("deep", "arm", 1, 1)}, {drawingAt("square", "hand", 1, 1)}}});
  auto top = show("top");
  // The match is the `five` clip one level down inside `arm`. Its own drawing named "box" is not
  // there yet on frame 1.
  EXPECT_EQ(top->find("box"), top->findAs<Container>("arm")->childByName("box"));
  EXPECT_EQ(top->find("hand")->parent(), top.get());
  EXPECT_EQ(top->find("nothing"), nullptr);
}

TEST_F(TimelineRules, UnknownSymbolsAndMisplacedActionsAreLoud) {
  EXPECT_THROW(runtime->make("nothing"), std::logic_error);
  // Registering is accepted without an error; the mistakes show up in misplacedActions(), one for
  // a frame past the fifth and one for a symbol that was not defined. The fixture's five valid
  // actions are not counted.
  library.registerAction("five", 6, [](Clip&) {});
  library.registerAction("ghost", 1, [](Clip&) {});
  EXPECT_EQ(library.misplacedActions().size(), 2U);
}

}  // namespace
}  // namespace lumora::test
