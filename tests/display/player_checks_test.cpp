// The scripted player's own checks: a tap fails where a child aiming anywhere at what she sees
// would often switch something else, and where something that only shows takes a press.
#include <gtest/gtest-spi.h>

#include "fixture.h"
#include "support/player.h"

namespace lumora::test {
namespace {

class PlayerChecks : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    library.addDrawing(square("board", 100));
    define({.name = "control", .layers = {{drawingAt("board", "", 1, 1)}}});
    define({.name = "hint", .layers = {{drawingAt("board", "", 1, 1)}}});
    player = std::make_unique<Player>(*runtime);
  }

  // Shows the button at (100, 100), 100 points a side, and above it `over` at `at` under `name`,
  // alone on the stage.
  void lay(const std::string& over, const std::string& name, Point at) {
    runtime->stage().removeAllChildren();
    const std::string set = "set" + std::to_string(++sets_);
    define({.name = set,
            .layers = {{symbolAt("control", "button", 1, 1, 100, 100)},
                       {symbolAt(over, name, 1, 1, at.x, at.y)}}});
    show(set);
  }

  int buttonPresses() {
    int n = 0;
    player->find("button")->addEventListener(EventType::PointerDown, [&n](const Event&) { ++n; });
    player->tap("button");
    return n;
  }

  std::unique_ptr<Player> player;

 private:
  int sets_ = 0;
};

TEST_F(PlayerChecks, AControlMustTakeThePressesOverNearlyAllOfWhatItDraws) {
  struct Case {
    const char* what;
    double covered;  // points of the button's width under the other control, on its right
    bool fails;
  };
  for (const Case c : {Case{"a sixth covered", 17, true}, Case{"a sliver covered", 3, false}}) {
    SCOPED_TRACE(c.what);
    lay("control", "pad", {200 - c.covered, 100});
    if (c.fails) {
      EXPECT_NONFATAL_FAILURE(buttonPresses(), "button answers over only");
    } else {
      EXPECT_EQ(buttonPresses(), 1);
    }
  }
}

TEST_F(PlayerChecks, AWishBubbleOrHintHandThatTakesPressesFailsEveryTap) {
  struct Case {
    const char* name;
    SymbolOutline steering;
    bool fails;
  };
  const Case cases[] = {
      {"bubbleH", {.takesNoPresses = true}, true},  // its picture still takes presses
      {"hand1", {.partsTakeNoPresses = true, .takesNoPresses = true}, false},
      {"bubbleD", {.partsTakeNoPresses = true, .takesNoPresses = true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolOutline shows = c.steering;
    shows.name = std::string("shows_") + c.name;
    shows.layers = {{symbolAt("hint", "hint", 1, 1)}};
    define(shows);
    // Far from the button, so that the button itself is reached over all it draws.
    lay(shows.name, c.name, {500, 300});
    if (c.fails) {
      EXPECT_NONFATAL_FAILURE(buttonPresses(), std::string(c.name) + " takes presses");
    } else {
      EXPECT_EQ(buttonPresses(), 1);
    }
  }
}

}  // namespace
}  // namespace lumora::test
