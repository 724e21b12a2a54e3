// The real art holds every symbol, part and frame that the shell's code acts on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "display/runtime.h"
#include "platform/asset_loader.h"
#include "shell/lumora_root.h"
#include "shell/star_symbols.h"
#include "support/fake_device.h"

namespace lumora::test {
namespace {

// Whether a part of that instance name is placed anywhere inside the symbol, on any frame.
bool holds(const Library& library, const std::string& symbol, const std::string& part,
           std::set<std::string>& seen) {
  // A symbol met before answers false at once, which ends the recursion should symbols nest in a
  // loop. No hit is lost by it: the first match returns true through all the callers, so a symbol
  // in the set is either fully searched without success or still being searched further up.
  if (!seen.insert(symbol).second) return false;
  for (const Layer& layer : library.symbol(symbol)->layers) {
    for (const Placement& p : layer.spans) {
      if (p.name == part) return true;
      // The name is compared before the kind, so a text field or a drawing can match as well; just
      // a placed symbol has layers of its own to go down into.
      if (p.kind == ContentKind::Symbol && holds(library, p.content, part, seen)) return true;
    }
  }
  return false;
}

// Starts with an empty set for each part, since a symbol searched in vain for one name has to be
// searched again for the next.
bool holds(const Library& library, const std::string& symbol, const std::string& part) {
  std::set<std::string> seen;
  return holds(library, symbol, part, seen);
}

class ArtFitTest : public ::testing::Test {
 protected:
  // The library member is loaded when the fixture is constructed, so the art is already there when
  // the shell's classes are registered on it.
  void SetUp() override { Lumora::registerClasses(library_); }
  Library library_ = loadAssets(LUMORA_TEST_DATA_DIR);
};

TEST_F(ArtFitTest, EveryFrameActionAndClassOfTheShellHasItsSymbolAndFrame) {
  const std::vector<std::string> problems = library_.misplacedActions();
  // The message is evaluated when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ArtFitTest, EveryScreenHoldsThePartsTheShellActsOn) {
  struct Screen {
    const char* symbol;
    std::vector<const char*> parts;
  };
  // Names are compared letter for letter, and the screens differ in case: the menu has BtnPlay,
  // the pause screen btnPlay.
  const Screen screens[] = {
      {"Welcome_Lumora",
       {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnCredit", "BtnClose", "BtnMoreGame",
        "googlePlayBtn", "applePlayBtn", "button_FB", "wimblePlay"}},
      {"Instruction_Lumora",
       {"BtnBack", "googlePlayBtn", "applePlayBtn", "button_FB", "wimblePlay"}},
      {"SettingScreen_Lumora",
       {"BtnBack", "BtnCredit", "BtnFacebook", "BtnRate", "btnStar", "soundBn", "soundBnEffects",
        "s1", "s2", "s3", "s4"}},
      {"CreditScreen_Lumora",
       {"BtnBack", "googlePlayBtn", "applePlayBtn", "button_FB", "wimblePlay", "ourURL",
        "btnZLDUrl", "btnWPLUrl"}},
      {"Tutorial_Lumora", {"btnStart"}},
      {"ExitScreen_Lumora", {"blackPatch", "exitpopup", "btnYes", "btnNo"}},
      {"PauseScreen_Lumora",
       {"btnPlay", "BtnHome", "soundBn", "soundBnEffects", "s1", "s2", "s3", "s4", "bighand"}},
      {"YouWin_Lumora", {"BtnPlayAgain", "finalScore", "zorie", "starAnim", "BtnMoreGame"}},
      {"YouLose_Lumora", {"BtnPlayAgain", "finalScore", "zorie", "glow1", "glow2"}},
      {kLevelUpPanel, {"scoreBox", "starAnim", "btnNext", "btnReplay", "btnHome"}},
      {kTaskUpPanel, {"scoreBox", "starAnim", "btnNextTS"}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.symbol);
    // An assertion, because holds() dereferences the symbol it looks up. A lost part is an
    // expectation instead, so one run lists all that are lost.
    ASSERT_TRUE(library_.hasSymbol(screen.symbol));
    for (const char* part : screen.parts) EXPECT_TRUE(holds(library_, screen.symbol, part)) << part;
  }
}

TEST_F(ArtFitTest, TheCardHasAPageForEveryLevelAndThePanelsRestAtEnd) {
  EXPECT_EQ(library_.symbol("Tutorial_Lumora")->frameCount, 14);
  for (const char* panel : {kLevelUpPanel, kTaskUpPanel}) {
    SCOPED_TRACE(panel);
    const SymbolDef& def = *library_.symbol(panel);
    // Frame 15 must carry the label "end", and the timeline must run on for at least nine frames
    // after it, 16 to 24.
    EXPECT_EQ(def.labelAt(15), "end");
    EXPECT_GE(def.frameCount, 24);
  }
}

// A resting panel (frame 1, hidden) lies over the scene all through a level: no part of it, the
// buttons of its score box included, may take a press anywhere on the canvas.
TEST_F(ArtFitTest, ARestingScorePanelTakesNoPressAnywhere) {
  FakeDevice device;
  Runtime runtime(library_, device);
  // A press every 8 points makes 100 columns by 75 rows, 7500 presses a panel. The rows go down to
  // 592, past the 480 of the normal picture, to take in the tall canvas too.
  constexpr int kStep = 8;
  for (const char* panel : {kLevelUpPanel, kTaskUpPanel}) {
    SCOPED_TRACE(panel);
    ClipPtr clip = runtime.make(panel);
    runtime.stage().addChild(clip);
    for (int y = 0; y < 600; y += kStep) {
      for (int x = 0; x < 800; x += kStep) {
        const DisplayObject* hit = runtime.stage().hitTarget({double(x), double(y)});
        // An assertion, so the first point that is hit ends the test instead of repeating the same
        // failure for thousands of points.
        ASSERT_EQ(hit, nullptr) << "a press at " << x << ", " << y << " reaches "
                                << (hit != nullptr ? hit->name() : "");
      }
    }
    // Taken off again so that the next panel is swept alone on the stage.
    runtime.stage().removeChild(clip.get());
  }
}

}  // namespace
}  // namespace lumora::test
