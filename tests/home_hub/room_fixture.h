// A small room built in code on the scene template, played through the real root and host: Zorie
// on the floor who wants the sofa and then the ball. It has every part the template needs, each
// finger-sized where the player presses it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "display/leaves.h"
#include "scenes/template/glow_pulse.h"
#include "scenes/template/scene_template.h"
#include "scenes/template/shake_hint.h"
#include "scenes/template/wish_bubble.h"
#include "shell/audio/sound_table.h"
#include "shell/shell_fixture.h"

namespace lumora::test {

// Where the parts stand on the 800 × 480 canvas.
inline constexpr Point kZorieAt{100, 300};
inline constexpr Point kSofaAt{100, 60};  // the sofa's drop place, 120 × 120
inline constexpr Point kBallAt{500, 300};
inline constexpr Point kCoinFrom{400, 200};
inline constexpr Point kCoinTo{700, 400};
inline constexpr int kPanelFrames = 5;
inline constexpr int kBarFrames = 100;

// The small room's story: the sofa, then the ball given to Zorie on the sofa.
class TestRoom final : public SceneTemplate {
 public:
  static LevelConstants roomConstants() {
    LevelConstants c;
    c.blankList = {"zorie1", "rab"};  // the art has no rab: it is skipped
    c.pickSources = {"ballMc"};
    c.dropPlaces = {"hitZorie1Place"};
    c.zorieDrops = {{"wantSofa", "hitZorie1Place", "zorie1"}};
    c.receivers = {{"DballMc", "zorie1", "wantBall", "zorie1", "laugh"}};
    return c;
  }
  explicit TestRoom(const Init& i) : SceneTemplate(i, constants) {}

  static inline LevelConstants constants = roomConstants();
  int returns = 0;
  int continuations = 0;  // after the mid-level star panel
  // The ball offered by the glow pulse, as the make-up rooms offer their tools.
  GlowPulse pulse;
  bool isBallGlow = false;
  // The shake hint jitters the ball.
  Jitter jitter;

 protected:
  void decideFirstAction() override { requestWish("wantSofa", Point{300, 100}); }
  void onWishSettled(const std::string& wish) override {
    if (wish == "wantSofa") hand1Position("zorieLbl");
    if (wish == "wantBall") part("ballMc").setMouseEnabled(true);
  }
  bool pressCase(const std::string& name) override {
    return liftZorie(name, "hitZorie1Place", "placeLbl") || SceneTemplate::pressCase(name);
  }
  void onZoriePlaced(const ZorieDrop& /*d*/) override { requestWish("wantBall"); }
  void onReturned() override { ++returns; }
  // Giving Zorie the ball makes her laugh: a celebration that closes the chapter.
  void onReceived(const Receiver& /*r*/) override { isHappy = true; }
  void afterTaskUp() override { ++continuations; }
  void shakeEffect() override { jitter.start(*this, part("ballMc")); }
  void tickHook(TickPoint point) override {
    const GlowTarget targets[] = {{"ballMc", &isBallGlow}};
    if (point == TickPoint::HandCursor && pulse.isGlow) pulse.setGlow(*this, targets);
  }
  bool celebrationEnded() override {
    if (currentZorie->currentLabel() != "laugh") return false;
    endChapter();
    return true;
  }
};

inline void defineRoomArt(Library& library) {
  ArtBuilder b{library};
  b.box("roomBox", 80, 80);
  b.box("roomPlace", 120, 120);
  b.box("roomDot", 10, 10);
  b.box("roomScreen", 800, 480);
  using A = ArtBuilder;
  const auto drawnOn = [](SymbolDef& s, const std::string& drawing, int first, int last) {
    A::layer(s, place(ContentKind::Drawing, drawing, "", first, last));
  };
  const auto simple = [&](const std::string& name, const std::string& drawing, int frames = 1) {
    auto s = b.symbol(name, frames);
    A::stopOn(*s, {1});
    drawnOn(*s, drawing, 1, frames);
    b.add(s);
  };
  simple("TestBox", "roomBox");
  simple("TestPlace", "roomPlace");
  simple("TestScreenCatcher", "roomScreen");
  simple("TestBurst", "roomDot", 2);

  auto cursor = b.symbol("TestCursor");
  cursor->takesNoPresses = true;
  drawnOn(*cursor, "roomDot", 1, 1);
  b.add(cursor);

  // Zorie: her moods, a pose with moods of its own, a laugh; "blank" draws nothing.
  auto zorie = b.symbol("TestZorie", 9);
  zorie->labels = {{"normal", 1},        {"watch", 2},        {"tense", 3},
                   {"sobbing", 4},       {"sitExpNormal", 5}, {"sitExpTense", 6},
                   {"sitExpSobbing", 7}, {"laugh", 8},        {"blank", 9}};
  for (int f = 1; f <= zorie->frameCount; ++f) A::stopOn(*zorie, {f});
  drawnOn(*zorie, "roomBox", 1, 8);
  b.add(zorie);

  auto hint = b.symbol("TestHint", 2);
  hint->labels = {{"wantSofa", 1}, {"wantBall", 2}};
  A::stopOn(*hint, {1, 2});
  b.add(hint);
  auto bubble = b.symbol("TestBubble", 3);
  bubble->labels = {{"canAct", 3}};
  A::stopOn(*bubble, {1, 3});
  A::layer(*bubble, place(ContentKind::Symbol, "TestHint", "hint", 1, 3));
  b.add(bubble);

  auto hand = b.symbol("TestHintHand", 3);
  hand->labels = {{"blank", 1}, {"zorieLbl", 2}, {"placeLbl", 3}};
  A::stopOn(*hand, {1, 2, 3});
  hand->takesNoPresses = true;  // it only points: a press goes to what lies below
  drawnOn(*hand, "roomDot", 2, 3);
  b.add(hand);

  auto bar = b.symbol("TestBar", kBarFrames);
  A::stopOn(*bar, {1});
  b.add(bar);

  const auto text = [](const std::string& name, double x, double y) {
    Placement p = place(ContentKind::Text, "", name, 1, 1, x, y);
    p.text.text = "-";
    return p;
  };
  auto box = b.symbol("TestScoreBox");
  A::layer(*box, text("levelScore", 300, 150));
  A::layer(*box, text("bonusScore", 300, 200));
  A::button(*box, "btnNext", 200, 300);
  A::button(*box, "btnReplay", 350, 300);
  A::button(*box, "btnHome", 500, 300);
  b.add(box);
  auto panel = b.symbol("TestPanel", kPanelFrames);
  panel->labels = {{"end", kPanelFrames}};
  A::stopOn(*panel, {1, kPanelFrames});
  // The score box waits off the canvas while the panel is hidden, as the real panel's does.
  Placement scoreBox =
      place(ContentKind::Symbol, "TestScoreBox", "scoreBox", 1, kPanelFrames, -2000, 0);
  scoreBox.keys.front().ease = Ease::Hold;
  Keyframe shown;
  shown.frame = 2;
  scoreBox.keys.push_back(shown);
  A::layer(*panel, scoreBox);
  b.add(panel);

  // The mid-level star panel: the same timeline, with the praise box and its own Next.
  auto praise = b.symbol("TestPraiseBox", 3);
  praise->labels = {{"hurray", 1}, {"beautiful", 2}, {"wow", 3}};
  A::stopOn(*praise, {1, 2, 3});
  A::button(*praise, "btnNextTS", 360, 300);
  b.add(praise);
  auto taskPanel = b.symbol("TestTaskPanel", kPanelFrames);
  taskPanel->labels = {{"end", kPanelFrames}};
  A::stopOn(*taskPanel, {1, kPanelFrames});
  Placement praiseBox =
      place(ContentKind::Symbol, "TestPraiseBox", "scoreBox", 1, kPanelFrames, -2000, 0);
  praiseBox.keys.front().ease = Ease::Hold;
  praiseBox.keys.push_back(shown);
  A::layer(*taskPanel, praiseBox);
  b.add(taskPanel);

  auto room = b.symbol("TestRoom", 2);
  A::stopOn(*room, {1});
  A::backdrop(*room);
  const auto at = [&room](const std::string& symbol, const std::string& name, Point p) {
    A::layer(*room, place(ContentKind::Symbol, symbol, name, 1, 2, p.x, p.y));
  };
  at("TestPlace", "hitZorie1Place", kSofaAt);
  at("TestZorie", "zorie", kZorieAt);
  at("TestZorie", "zorie1", {kSofaAt.x + 20, kSofaAt.y + 20});
  at("TestBox", "ballMc", kBallAt);
  at("TestBox", "DZorie", {-300, 0});
  at("TestBox", "DballMc", {-300, 300});
  at("TestBubble", "bubbleH", {300, 100});
  at("TestHintHand", "hand1", {0, 0});
  at("TestBar", "gameBar", {0, 0});
  A::layer(*room, text("scoreText", 20, 20));
  A::layer(*room, text("txtTime", 150, 20));
  A::layer(*room, text("starText", 280, 20));
  at("TestBox", "btnHit", kCoinFrom);
  at("TestBox", "btnHit2", kCoinTo);
  at("TestBox", "coinMc", {-1000, 0});
  at("TestBurst", "starMc", {-1000, 0});
  at("TestScreenCatcher", "soundPannel", {0, 0});
  A::button(*room, "btnPause", 700, 20);
  at("TestPanel", "levelUp", {0, 0});
  at("TestTaskPanel", "taskUp", {0, 0});
  at("TestCursor", "bigHand", {0, 0});
  b.add(room);

  registerWishBubble(library, "TestBubble");
  library.registerClass("TestRoom",
                        [](const Clip::Init& i) { return std::make_shared<TestRoom>(i); });
}

// The room under the real root, started as a card's Start starts it.
class RoomTest : public ShellTest {
 protected:
  void SetUp() override {
    TestRoom::constants = TestRoom::roomConstants();
    defineRoomArt(library_);
    ShellTest::SetUp();
    root().setLevelSymbols([](int /*level*/) { return std::string("TestRoom"); });
  }
  void TearDown() override {
    ShellTest::TearDown();
    TestRoom::constants = TestRoom::roomConstants();
  }

  void startRoom() {
    state().currentLevel = 1;
    root().startLevel();
    ASSERT_NE(room(), nullptr);
  }
  TestRoom* room() const {
    auto* host = game_->root->container();
    return host != nullptr ? dynamic_cast<TestRoom*>(host->step()) : nullptr;
  }
  Clip& part(const std::string& name) const { return room()->clip(name); }
  std::string text(const std::string& name) const {
    return dynamic_cast<TextField&>(room()->part(name)).text();
  }
  static std::string asset(int sound) {
    return soundTable()[static_cast<std::size_t>(sound)].asset;
  }
  int starts(int sound) const { return startsOf(audio_, asset(sound)); }

  // The first wish's bubble rests after the first-wish delay, the bubble delay and the bubble's
  // two frames of play.
  void untilSofaWished() { player().tick(4 + 14 + 2); }
  // Zorie lifted and put on the sofa: the ball is wished for, its bubble settled.
  void untilBallWished() {
    untilSofaWished();
    player().tap("zorie");
    player().tapAt({kSofaAt.x + 60, kSofaAt.y + 60});
    player().tick(15 + 2);
  }
};

}  // namespace lumora::test
