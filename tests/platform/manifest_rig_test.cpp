// A pose is an ordinary symbol whose parts are direct children under their part names, each where
// its parents' joints carry it on every frame.
#include <cmath>

#include "display/leaves.h"
#include "manifest_fixture.h"

namespace lumora::test {
namespace {

// A body at (100, 200) with an arm, a hand on the arm, and a head that only some poses show,
// wearing a hat. The arm is 20 points long, so the hand hangs 20 points along it.
constexpr const char* kPuppet = R"(symbols:
  face: {frames: 3, labels: {smile: 1, laugh: 2, sob: 3}}
rigs:
  puppet:
    parts:
      body: {drawing: bar, at: [100, 200]}
      arm:  {drawing: bar, at: [20, -10], parent: body}
      hand: {drawing: dot, at: [20, 0], parent: arm}
      head: {symbol: face, at: [0, -40], parent: body, hidden: true}
      hat:  {drawing: dot, at: [0, -30], parent: head, scale: 2}
poses:
  waves:
    rig: puppet
    frames: 9
    stop: [9]
    show: {head: {1: smile, 5: laugh}}
    move:
      arm.turn: {1: 0, 5: 90}
      body.y:   {1: 0, 9: -8}
      head.alpha: {1: 0.5}
  standsStill:
    rig: puppet
    hide: [arm]
)";

class ManifestRigTest : public ManifestTest {
 protected:
  void SetUp() override {
    ManifestTest::SetUp();
    mustLoad(kPuppet);
  }

  // Where the part's registration point and its x axis lie in the pose's coordinates.
  static Point origin(const DisplayObject& part) { return part.localMatrix().apply(Point{0, 0}); }
  static double turn(const DisplayObject& part) {
    const Matrix m = part.localMatrix();
    return std::atan2(m.b, m.a) / kDegrees;
  }

  static std::vector<std::string> childNames(const Clip& clip) {
    std::vector<std::string> names;
    for (const auto& c : clip.children()) names.push_back(c->name());
    return names;
  }
};

TEST_F(ManifestRigTest, PartsAreDirectChildrenUnderTheirNamesInDrawingOrder) {
  auto pose = show("waves");
  EXPECT_EQ(childNames(*pose), (std::vector<std::string>{"body", "arm", "hand", "head", "hat"}));
  EXPECT_NE(pose->findAs<Clip>("head"), nullptr);
  EXPECT_EQ(pose->totalFrames(), 9);
}

TEST_F(ManifestRigTest, ATurnCarriesTheChildrenOfThePart) {
  auto pose = show("waves");
  const DisplayObject* hand = pose->childByName("hand");
  ASSERT_NE(hand, nullptr);
  // Frame 1: the arm points along x from its joint at (120, 190).
  EXPECT_NEAR(origin(*hand).x, 140, 1e-9);
  EXPECT_NEAR(origin(*hand).y, 190, 1e-9);

  // Frame 3, half way: eased in and out, so exactly half the turn; the body has sunk by the
  // eased fraction of its move at a quarter of the way (2 * 0.25^2 of -8).
  pose->gotoAndStop(3);
  hand = pose->childByName("hand");
  const double sunk = -8 * 2 * 0.25 * 0.25;
  EXPECT_NEAR(turn(*hand), 45, 1e-9);
  EXPECT_NEAR(origin(*hand).x, 120 + 20 * std::cos(45 * kDegrees), 1e-9);
  EXPECT_NEAR(origin(*hand).y, 190 + sunk + 20 * std::sin(45 * kDegrees), 1e-9);

  // Frame 5: the arm hangs straight down, and the hand with it.
  pose->gotoAndStop(5);
  hand = pose->childByName("hand");
  EXPECT_NEAR(turn(*hand), 90, 1e-9);
  EXPECT_NEAR(origin(*hand).x, 120, 1e-9);
  EXPECT_NEAR(origin(*hand).y, 190 - 4 + 20, 1e-9);
  // The hat is not on the arm: it stays on the head.
  EXPECT_NEAR(origin(*pose->childByName("hat")).x, 100, 1e-9);
}

TEST_F(ManifestRigTest, ScaleAndAlphaOfAPartCarryToItsChildren) {
  auto pose = show("waves");
  const DisplayObject* hat = pose->childByName("hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_DOUBLE_EQ(hat->alpha(), 0.5);  // the head's alpha
  EXPECT_NEAR(hat->localMatrix().a, 2, 1e-9);
  EXPECT_DOUBLE_EQ(pose->childByName("body")->alpha(), 1);
}

TEST_F(ManifestRigTest, ShowSendsASymbolPartToItsLabelAndRevealsAHiddenPart) {
  auto pose = show("waves");
  auto* head = pose->findAs<Clip>("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->currentLabel(), "smile");
  EXPECT_FALSE(head->isPlaying());
  pose->gotoAndStop(6);
  head = pose->findAs<Clip>("head");
  EXPECT_EQ(head->currentLabel(), "laugh");
}

TEST_F(ManifestRigTest, HiddenPartsAndTheirChildrenAreNotPlaced) {
  auto pose = show("standsStill");
  EXPECT_EQ(childNames(*pose), (std::vector<std::string>{"body"}));
  EXPECT_EQ(pose->totalFrames(), 1);
}

TEST_F(ManifestRigTest, APoseStopsWhereItSaysAndHoldsItsLastKeys) {
  auto pose = show("waves");
  EXPECT_TRUE(pose->isPlaying());
  pose->gotoAndPlay(9);
  EXPECT_FALSE(pose->isPlaying());
  EXPECT_NEAR(origin(*pose->childByName("body")).y, 192, 1e-9);
}

}  // namespace
}  // namespace lumora::test
