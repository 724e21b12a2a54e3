// The start screen and the start tap, with a stand-in module whose root counts what the frame asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app_frame_fixture.h"
#include "display/module_interface.h"

namespace lumora::test {
namespace {

// After Main has run, one deactivation can reach pauseGame twice: through the frame and through
// the listener that Main adds. The counters are public because the tests read them through
// lastRoot.
class CountingRoot final : public GameRoot {
 public:
  using GameRoot::GameRoot;
  void setPortal(const std::string& code) override { portals.push_back(code); }
  void Main() override {
    ++mains;
    // A root listens for deactivation itself, after the frame has (as the game's root does).
    stage()->addEventListener(EventType::Deactivate, [this](const Event&) { pauseGame(); });
  }
  void pauseGame() override { ++pauses; }

  std::vector<std::string> portals;
  int mains = 0;
  int pauses = 0;
};

// Points at the newest root without owning it, so it may be read only while something else keeps
// that root alive. Null means that no root was made since the last reset.
CountingRoot* lastRoot = nullptr;

// The definition is made by hand with nothing but a name, so the root needs no symbol from the
// library.
std::shared_ptr<GameRoot> makeCountingRoot(Library& /*library*/, Runtime& runtime) {
  auto def = std::make_shared<SymbolDef>();
  def->name = "Lumora";
  auto root = std::make_shared<CountingRoot>(Clip::Init{def, &runtime});
  lastRoot = root.get();
  return root;
}

constexpr ModuleClass kCountingRootClass{&makeCountingRoot};

// Compares the text, since two equal names may lie at different addresses. Null tells the caller
// that the module has no such class.
const ModuleClass* lookUp(const char* name) {
  return std::string(name) == "Lumora" ? &kCountingRootClass : nullptr;
}

const ModuleClass* lookUpNothing(const char* /*name*/) { return nullptr; }

class StandInModule final : public LoadedModule {
 public:
  explicit StandInModule(bool hasRoot) : hasRoot_(hasRoot) {}
  [[nodiscard]] const std::string& fileName() const override { return name_; }
  void* symbol(const std::string& name, std::string& error) const override {
    if (name == kModuleEntryPoint) {
      // Both answers are lookups of the same type, so the entry point is found either way; without
      // a root the start fails one step later, when the class is asked for.
      return hasRoot_ ? reinterpret_cast<void*>(&lookUp) : reinterpret_cast<void*>(&lookUpNothing);
    }
    error = "no " + name;
    return nullptr;
  }

 private:
  bool hasRoot_;
  std::string name_ = "Lumora";
};

// How the first load goes wrong; later loads hand out the whole stand-in module.
enum class Fault : std::uint8_t { None, NoFile, NoRootClass };

class StandInLoader final : public ModuleLoader {
 public:
  explicit StandInLoader(Fault fault = Fault::None)
      : fault_(fault), failures_(fault == Fault::None ? 0 : 1) {}
  std::shared_ptr<LoadedModule> load(const std::string& fileName, std::string& error) override {
    // Noted before the outcome is decided, so failed attempts count as well.
    files.push_back(fileName);
    // With a fault the counter starts at 1: the first load sees 1 > 0 and fails, the second sees 0
    // and succeeds, and later ones see negative numbers. Without a fault it starts at 0, so no
    // load fails.
    const bool fails = failures_-- > 0;
    if (fails && fault_ == Fault::NoFile) {
      error = "not there";
      return nullptr;
    }
    // A failing load that gets this far is NoRootClass, as NoFile has already returned; it
    // receives a module whose lookup finds nothing.
    return std::make_shared<StandInModule>(!fails);
  }
  std::vector<std::string> files;

 private:
  Fault fault_;
  int failures_;
};

class StartTapTest : public AppFrameTest {
 protected:
  // The pointer is global and would otherwise carry over from the test before.
  void SetUp() override { lastRoot = nullptr; }
  void tapStart() { player().tap("start2"); }
};

TEST_F(StartTapTest, TheStartButtonWorksOnlyOnceTheBarIsFull) {
  StandInLoader modules;
  start(modules);
  // Stops at tick 134 of 135, one short of the armed button.
  player().tick(kTicksUntilStartIsArmed - 1);  // the button is shown but not armed yet
  ASSERT_NE(player().find("start2"), nullptr);
  tapStart();
  player().tick();
  EXPECT_TRUE(modules.files.empty());
  EXPECT_EQ(frame().GameState, "menu");

  player().tick();
  tapStart();
  tapStart();  // a second tap while the first load runs starts nothing
  player().tick();
  // Comparing the whole list checks the file name and also that two taps made one load.
  ASSERT_EQ(modules.files, std::vector<std::string>{"Lumora.so"});
  ASSERT_NE(lastRoot, nullptr);
  EXPECT_EQ(lastRoot->mains, 1);
  EXPECT_EQ(lastRoot->portals, std::vector<std::string>{"GP"});
  EXPECT_EQ(frame().GameState, "play");
  EXPECT_EQ(player().find("bar"), nullptr);
  EXPECT_EQ(player().find("mc2"), nullptr);
  EXPECT_EQ(lastRoot->parent(), &frame());
}

struct FailureCase {
  Fault fault;
  const char* message;
};

// A module file that cannot be loaded, or one without the root class: the message on standard
// error, the start screen stays armed, and the next tap loads again and starts the game.
TEST_F(StartTapTest, AFailedStartLeavesTheStartScreenAndTheNextTapTriesAgain) {
  // SetUp runs once for the test, not once per case, so each turn resets lastRoot and builds its
  // own frame and loader.
  for (const FailureCase c :
       {FailureCase{Fault::NoFile, "Error: Cannot load the specified file.\n"},
        FailureCase{Fault::NoRootClass, "Error: Lumora definition not found in Lumora.so\n"}}) {
    SCOPED_TRACE(c.message);
    lastRoot = nullptr;
    StandInLoader modules(c.fault);
    start(modules);
    player().tick(kTicksUntilStartIsArmed);
    testing::internal::CaptureStderr();
    tapStart();
    player().tick();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos);
    EXPECT_EQ(lastRoot, nullptr);
    EXPECT_EQ(frame().loadedObject(), nullptr);
    EXPECT_EQ(frame().GameState, "menu");
    ASSERT_NE(player().find("start2"), nullptr);

    tapStart();
    player().tick();
    EXPECT_EQ(modules.files.size(), 2U);
    ASSERT_NE(lastRoot, nullptr);
    EXPECT_EQ(lastRoot->mains, 1);
    EXPECT_EQ(frame().GameState, "play");
    // The old frame must go before its loader leaves scope and before start replaces the library
    // under the old runtime. The framework's own TearDown afterwards finds only empty pointers.
    TearDown();
  }
}

TEST_F(StartTapTest, DeactivationPausesTheGameTwiceOnceItHasStarted) {
  StandInLoader modules;
  start(modules);
  stage().deactivate();  // nothing to pause yet
  player().tick(kTicksUntilStartIsArmed);
  tapStart();
  player().tick();
  ASSERT_NE(lastRoot, nullptr);
  EXPECT_EQ(lastRoot->pauses, 0);
  stage().deactivate();
  // One pause comes from the frame and one from the root's own listener. The deactivation before
  // the start is not made up for later.
  EXPECT_EQ(lastRoot->pauses, 2);
}

TEST_F(StartTapTest, WithoutAPropertyIdNoViewIsRecorded) {
  StandInLoader modules;
  start(modules, "android", "");
  player().tick(kTicksUntilStartIsArmed);
  tapStart();
  player().tick();
  ASSERT_EQ(frame().GameState, "play");
  frame().trackScreen("GameWin");
  EXPECT_EQ(views_.str(), "");
}

struct ScreenCase {
  ScreenSize screen;
  int canvasHeight;
};

TEST_F(StartTapTest, TheFrameFitsTheCanvasToTheScreenItIsMadeOn) {
  // By height over width, 768 / 1024 = 0.75 gives the tall canvas and 1080 / 1920 = 0.5625 the
  // short one.
  for (const ScreenCase c : {ScreenCase{{1024, 768}, 600}, ScreenCase{{1920, 1080}, 480}}) {
    // Has to be set before start, which makes the frame and fits the canvas.
    device_.screen = c.screen;
    StandInLoader modules;
    start(modules);
    EXPECT_EQ(stage().visibleRect().width, 800);
    EXPECT_EQ(stage().visibleRect().height, c.canvasHeight) << c.screen.width;
    EXPECT_TRUE(stage().exactFit());
    TearDown();
  }
}

TEST_F(StartTapTest, ActivationKeepsTheScreenAwakeAndViewsAreRecorded) {
  StandInLoader modules;
  start(modules);
  stage().activate();
  stage().activate();
  EXPECT_EQ(device_.keepAwakes, 2);
  frame().trackScreen("GameWin");
  // Two activations still leave a single plain view, and trackScreen puts its argument straight
  // after "Lumora".
  EXPECT_EQ(views_.str(), "screen view Lumora (G-TEST)\nscreen view LumoraGameWin (G-TEST)\n");
}

struct PortalCase {
  const char* osType;
  const char* portal;
};

// The default "android" and its "GP" are covered by the start button's test.
TEST_F(StartTapTest, EachPlatformHandsItsPortalToTheRoot) {
  for (const PortalCase c : {PortalCase{"ios", "APPS"}, PortalCase{"amz", "AZS"}}) {
    StandInLoader modules;
    start(modules, c.osType);
    player().tick(kTicksUntilStartIsArmed);
    tapStart();
    player().tick();
    ASSERT_NE(lastRoot, nullptr);
    EXPECT_EQ(lastRoot->portals, std::vector<std::string>{c.portal});
    TearDown();
  }
}

TEST_F(StartTapTest, OnlyArmDevicesRefuseTurns) {
  for (const char* architecture : {"ARM", "x86_64"}) {
    device_.architecture = architecture;
    StandInLoader modules;
    start(modules);
    // Gives the stage a wide shape whatever the fake screen is, because a tall stage would let the
    // turn through on ARM too.
    stage().setVisibleRect({0, 0, 800, 480});
    const bool allowed =
        stage().orientationChanging(Orientation::RotatedLeft, Orientation::Default);
    EXPECT_EQ(allowed, std::string(architecture) != "ARM") << architecture;
    TearDown();
  }
}

}  // namespace
}  // namespace lumora::test
