// A walk through every screen on the real art, by pointer and back key, on both canvases: the
// state, the masters, the track and the screen on top after each step, and at each step no press
// that could fall through the screen on top to one below it. The levels are stand-ins (the walk is
// about the screens around them); they pause, finish or lose their chapter when their objects are
// tapped.
//
// With LUMORA_PICTURES set, each step is also saved as a picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "links/game_url.h"
#include "links/link_settings.h"
#include "platform/asset_loader.h"
#include "platform/offscreen_renderer.h"
#include "shell/end_screens.h"
#include "shell/exit_screen.h"
#include "shell/menu_screens.h"
#include "shell/pause_screen.h"
#include "shell_fixture.h"
#include "support/picture.h"

namespace lumora::test {
namespace {

using S = SoundController_Lumora;

// The screens of the shell that the art must hold.
const char* const kScreens[] = {"Welcome_Lumora",      "Instruction_Lumora", "SettingScreen_Lumora",
                                "CreditScreen_Lumora", "Tutorial_Lumora",    "ExitScreen_Lumora",
                                "PauseScreen_Lumora",  "YouWin_Lumora",      "YouLose_Lumora"};

// A stand-in level over the art: a backdrop, a pause button, and three objects that end the
// chapter (`sofa`), lose it (`lamp`) or finish the game (`door`).
std::string defineWalkLevel(Library& library) {
  ArtBuilder b{library};
  b.box("walkBackdrop", 800, 600);
  b.box("walkButtonFace", 80, 80);
  auto button = b.symbol("WalkButton");
  button->partsTakeNoPresses = true;
  ArtBuilder::layer(*button, place(ContentKind::Drawing, "walkButtonFace", "", 1, 1));
  b.add(button);
  auto level = b.symbol("WalkLevel");
  ArtBuilder::stopOn(*level, {1});
  ArtBuilder::layer(*level, place(ContentKind::Drawing, "walkBackdrop", "", 1, 1));
  for (const auto& [name, x, y] : {std::tuple{"btnPause", 700, 20},
                                   {"sofa", 100, 300},
                                   {"lamp", 300, 300},
                                   {"door", 500, 300}}) {
    ArtBuilder::layer(*level, place(ContentKind::Symbol, "WalkButton", name, 1, 1, x, y));
  }
  b.add(level);
  library.registerClass("WalkLevel",
                        [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  return "WalkLevel";
}

class WalkThroughTest : public ::testing::TestWithParam<Rect> {
 protected:
  void SetUp() override {
    library_ = std::make_unique<Library>(loadAssets(LUMORA_TEST_DATA_DIR));
    std::string missing;
    for (const char* screen : kScreens) {
      if (!library_->hasSymbol(screen)) missing += std::string(" ") + screen;
    }
    if (!missing.empty()) GTEST_SKIP() << "the art has no screens" << missing << " yet";
    Lumora::registerClasses(*library_);
    std::string level = defineWalkLevel(*library_);
    if (Pictures::folder()) pictures_ = std::make_unique<Pictures>(*library_);
    game_ = std::make_unique<GameFixture>(*library_, &audio_);
    if (pictures_) game_->device.setRenderer(&pictures_->renderer().renderer());
    game_->runtime.stage().setVisibleRect(GetParam());
    TestLevel::log = &log_;
    TestLevel::onPress = [](TestLevel& l, const Event& e) {
      const std::string name = e.target != nullptr ? e.target->name() : "";
      if (name == "sofa") l.root()->endLevel(1);
      if (name == "lamp") l.root()->endLevel(0);
      if (name == "door") {
        l.state().currentLevel = 14;
        l.root()->endLevel(1);
      }
    };
    game_->start();
    game_->root->setLevelSymbols([level](int) { return level; });
  }

  void TearDown() override { game_.reset(); }

  Lumora& root() { return *game_->root; }
  Player& player() { return game_->player; }

  // Taps the named part of the screen on top.
  void tap(const std::string& name) {
    const auto* top = dynamic_cast<const Container*>(game_->top());
    ASSERT_NE(top, nullptr);
    const DisplayObject* target = top->find(name);
    ASSERT_NE(target, nullptr) << "the screen on top has no " << name;
    player().tap(*target);
  }

  // What the walk saw after a step, as one line.
  std::string seen(const std::string& step) {
    std::ostringstream out;
    out << step << ": " << root().GameState << " music " << game_->musicMaster() << " sound "
        << game_->soundMaster() << " track " << game_->sound().currentMusicIndex();
    const auto* top = dynamic_cast<const Clip*>(game_->top());
    out << " top " << (top != nullptr ? top->symbolName() : "?");
    if (const auto* zorie = top != nullptr ? top->findAs<Clip>("zorie") : nullptr) {
      out << " zorie " << zorie->currentLabel();
    }
    checkNothingFallsThrough(step);
    if (pictures_) pictures_->take(game_->runtime.stage(), step);
    return out.str();
  }

  // Every point of the canvas reaches the screen on top, or nothing: never a screen below it.
  void checkNothingFallsThrough(const std::string& step) {
    const DisplayObject* top = game_->top();
    const Rect& canvas = game_->runtime.stage().visibleRect();
    constexpr int kStep = 8;
    const int rows = static_cast<int>(canvas.height) / kStep;
    const int columns = static_cast<int>(canvas.width) / kStep;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const double x = canvas.x + column * kStep + kStep / 2.0;
        const double y = canvas.y + row * kStep + kStep / 2.0;
        const DisplayObject* hit = game_->runtime.stage().hitTarget({x, y});
        if (hit == nullptr) continue;
        bool onTop = false;
        for (const DisplayObject* o = hit; o != nullptr; o = o->parent()) onTop = onTop || o == top;
        if (!onTop) {
          ADD_FAILURE() << step << ": a press at (" << x << ", " << y << ") reaches " << hit->name()
                        << " beneath the screen on top";
          return;
        }
      }
    }
  }

  std::unique_ptr<Library> library_;
  RecordingAudio audio_;
  std::vector<std::string> log_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<GameFixture> game_;
};

TEST_P(WalkThroughTest, EveryScreenByPointerAndBackKey) {
  std::vector<std::string> walk;
  const auto step = [&walk, this](const std::string& name) { walk.push_back(seen(name)); };
  const auto startLevel = [this] {
    tap("BtnPlay");
    tap("btnStart");
  };
  step("menu");
  tap("BtnInstruction");
  step("instructions");
  tap("BtnBack");
  step("instructions-back");
  tap("BtnSetting");
  step("settings");
  tap("s1");
  step("music-off");
  tap("s2");
  step("music-on");
  tap("s3");
  step("sound-off");
  tap("s4");
  step("sound-on");
  tap("BtnCredit");
  step("credits");
  player().back();
  step("credits-back-key");
  tap("BtnBack");
  step("settings-back");
  tap("BtnSetting");
  player().back();
  step("settings-back-key");
  tap("BtnCredit");
  step("menu-credits");
  tap("BtnBack");
  step("menu-credits-back");
  player().back();
  step("menu-credits-back-key");
  tap("BtnInstruction");
  player().back();
  step("instructions-back-key");
  player().back();
  player().seconds(0.6);
  step("exit");
  player().back();
  step("exit-back-key");
  tap("btnNo");
  step("exit-no");
  tap("BtnPlay");
  step("card-1");
  tap("btnStart");
  step("level-1");
  tap("btnPause");
  step("pause");
  tap("s1");
  tap("btnPlay");
  step("resume-music-off");
  tap("btnPause");
  tap("s2");
  tap("s3");
  player().back();
  step("resume-back-key-sound-off");
  tap("btnPause");
  tap("s4");
  tap("btnPlay");
  step("resume-sound-on");
  game_->runtime.stage().deactivate();
  game_->runtime.stage().activate();
  step("away-and-back");
  tap("btnPlay");
  step("resume-after-away");
  tap("sofa");
  step("card-2");
  tap("btnStart");
  step("level-2");
  tap("btnPause");
  tap("BtnHome");
  step("pause-home");
  startLevel();
  player().back();
  step("level-back-key");
  startLevel();
  tap("door");
  step("win");
  player().seconds(4);
  step("win-celebrated");
  tap("BtnPlayAgain");
  step("win-play-again");
  startLevel();
  tap("door");
  player().back();
  step("win-back-key");
  startLevel();
  tap("lamp");
  step("lose");
  player().seconds(2);
  step("lose-burst");
  tap("BtnPlayAgain");
  step("lose-play-again");
  startLevel();
  tap("lamp");
  player().back();
  step("lose-back-key");
  tap("BtnPlay");
  player().back();
  step("card-back-key");
  player().back();
  player().seconds(0.6);
  tap("btnYes");

  // Only the instructions screen's Back sets the menu's 40 and 100; the back key there, a level, a
  // card, an end screen and the pause screen's Home leave the masters as they were.
  const std::vector<std::string> expected{
      "menu: menu music 40 sound 100 track 0 top Welcome_Lumora",
      "instructions: inst music 40 sound 100 track 0 top Instruction_Lumora",
      "instructions-back: menu music 40 sound 100 track 0 top Welcome_Lumora",
      "settings: setting music 40 sound 100 track 0 top SettingScreen_Lumora",
      "music-off: setting music 0 sound 100 track 0 top SettingScreen_Lumora",
      "music-on: setting music 60 sound 100 track 0 top SettingScreen_Lumora",
      "sound-off: setting music 60 sound 0 track 0 top SettingScreen_Lumora",
      "sound-on: setting music 60 sound 60 track 0 top SettingScreen_Lumora",
      "credits: credit music 60 sound 60 track 0 top CreditScreen_Lumora",
      "credits-back-key: setting music 60 sound 60 track 0 top SettingScreen_Lumora",
      "settings-back: menu music 60 sound 60 track 0 top Welcome_Lumora",
      "settings-back-key: menu music 60 sound 60 track 0 top Welcome_Lumora",
      "menu-credits: credit music 60 sound 60 track 0 top CreditScreen_Lumora",
      // Credits always return to the settings state, even when opened from the menu.
      "menu-credits-back: setting music 60 sound 60 track 0 top Welcome_Lumora",
      "menu-credits-back-key: menu music 60 sound 60 track 0 top Welcome_Lumora",
      "instructions-back-key: menu music 60 sound 60 track 0 top Welcome_Lumora",
      "exit: menu music 60 sound 60 track 0 top ExitScreen_Lumora",
      "exit-back-key: menu music 60 sound 60 track 0 top ExitScreen_Lumora",
      "exit-no: menu music 60 sound 60 track 0 top Welcome_Lumora",
      "card-1: play music 60 sound 60 track 1 top Tutorial_Lumora",
      "level-1: game music 60 sound 60 track 1 top Container_Lumora",
      "pause: pause music 0 sound 0 track 1 top PauseScreen_Lumora",
      "resume-music-off: game music 0 sound 60 track 1 top Container_Lumora",
      "resume-back-key-sound-off: game music 60 sound 0 track 1 top Container_Lumora",
      "resume-sound-on: game music 60 sound 60 track 1 top Container_Lumora",
      "away-and-back: pause music 0 sound 0 track 1 top PauseScreen_Lumora",
      "resume-after-away: game music 80 sound 80 track 1 top Container_Lumora",
      "card-2: play music 80 sound 80 track 8 top Tutorial_Lumora",
      "level-2: game music 80 sound 80 track 8 top Container_Lumora",
      "pause-home: menu music 80 sound 80 track 0 top Welcome_Lumora",
      "level-back-key: menu music 80 sound 80 track 0 top Welcome_Lumora",
      "win: win music 80 sound 80 track 3 top YouWin_Lumora zorie normal",
      "win-celebrated: win music 80 sound 80 track 3 top YouWin_Lumora zorie laugh",
      "win-play-again: menu music 80 sound 80 track 0 top Welcome_Lumora",
      "win-back-key: menu music 80 sound 80 track 0 top Welcome_Lumora",
      "lose: lose music 80 sound 80 track 4 top YouLose_Lumora zorie normal",
      "lose-burst: lose music 80 sound 80 track 4 top YouLose_Lumora zorie sobbing",
      "lose-play-again: menu music 80 sound 80 track 0 top Welcome_Lumora",
      "lose-back-key: menu music 80 sound 80 track 0 top Welcome_Lumora",
      "card-back-key: menu music 80 sound 80 track 0 top Welcome_Lumora",
  };
  EXPECT_EQ(walk, expected);
  EXPECT_EQ(game_->frame.views,
            (std::vector<std::string>{"2", "GameWin", "GameWin", "GameLose", "GameLose"}));
  EXPECT_EQ(game_->device.exits, 1);
  EXPECT_EQ(root().numChildren(), 2);  // the menu under the exit confirmation: nothing else left
}

// Each link and logo button on the screens that hold them opens its page under the phone build's
// code once its screen has shown a tick, and leaves the screen, its state and the level beneath
// as they were: the pause screen's buttons work while the game stays paused.
TEST_P(WalkThroughTest, EveryScreensLinkButtonsOpenTheirPages) {
  const LinkSettings& pages = buildLinkSettings();
  const GameURL table;
  const PortalLinks& own = table.gamesurls.at("ZRLumora");
  const std::vector<std::pair<std::string, std::string>> sideScreenLinks{
      {"googlePlayBtn", own.at("GP")},
      {"applePlayBtn", own.at("APPS")},
      {"button_FB", pages.ZLDFBLogo},
      {"wimblePlay", pages.ZLDLogo}};
  const auto with = [&](std::vector<std::pair<std::string, std::string>> more) {
    more.insert(more.begin(), sideScreenLinks.begin(), sideScreenLinks.end());
    return more;
  };
  struct Screen {
    const char* state;
    std::function<void()> reach;
    std::vector<std::pair<std::string, std::string>> links;  // the button, the page it opens
    std::function<void()> leave;
  };
  const std::vector<Screen> screens{
      {"menu", [] {}, with({{"BtnMoreGame", pages.ZLDLogo}}), [] {}},
      {"inst", [this] { tap("BtnInstruction"); }, with({{"videoBtn", pages.video}}),
       [this] { tap("BtnBack"); }},
      {"credit",
       [this] {
         tap("BtnSetting");
         tap("BtnCredit");
       },
       with({{"btnLogo", pages.ZLDLogo}, {"makerLogo", ""}}),
       [this] {
         tap("BtnBack");
         tap("BtnBack");
       }},
      {"pause",
       [this] {
         tap("BtnPlay");
         tap("btnStart");
         tap("btnPause");
       },
       {{"button_FB", pages.ZLDFBLogo}, {"wimblePlay", pages.ZLDLogo}},
       [this] { tap("BtnHome"); }},
      {"win",
       [this] {
         tap("BtnPlay");
         tap("btnStart");
         tap("door");
       },
       {{"BtnMoreGame", pages.ZLDLogo}},
       [this] { tap("BtnPlayAgain"); }},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.state);
    screen.reach();
    player().tick();  // the buttons listen from their second frame
    const DisplayObject* top = game_->top();
    const std::size_t levelEvents = log_.size();
    for (const auto& [button, page] : screen.links) {
      game_->device.links.clear();
      tap(button);
      EXPECT_EQ(game_->device.links,
                page.empty() ? std::vector<std::string>{} : std::vector<std::string>{page})
          << button;
      EXPECT_EQ(root().GameState, screen.state) << button;
      EXPECT_EQ(game_->top(), top) << button;
    }
    if (game_->level() != nullptr) {
      EXPECT_TRUE(game_->state().Paused);
    }
    EXPECT_EQ(log_.size(), levelEvents) << "a press reached the level";
    screen.leave();
    EXPECT_EQ(root().GameState, "menu");
  }
}

// On each end screen Zorie stands wholly within the top 800 by 480, her shoes on the floor, and
// Play Again with her, through the whole of her celebration or her sobbing.
TEST_P(WalkThroughTest, TheEndScreensZorieAndPlayAgainStandWithinThePlayArea) {
  const Rect play{0, 0, 800, 480};
  const auto inside = [&play](const Rect& r) {
    return r.x >= play.x && r.y >= play.y && r.x + r.width <= play.x + play.width &&
           r.y + r.height <= play.y + play.height;
  };
  for (const char* ending : {"door", "lamp"}) {  // the stand-in level's win and its loss
    tap("BtnPlay");
    tap("btnStart");
    tap(ending);
    const auto* screen = dynamic_cast<const Container*>(game_->top());
    ASSERT_NE(screen, nullptr);
    const DisplayObject& zorie = *screen->find("zorie");
    const DisplayObject& again = *screen->find("BtnPlayAgain");
    for (int tick = 0; tick < 150; ++tick) {  // past the burst and what follows it
      const Rect her = zorie.boundsIn(nullptr);
      ASSERT_TRUE(inside(her)) << root().GameState << ", tick " << tick << ": Zorie reaches "
                               << her.x << ", " << her.y << " to " << her.x + her.width << ", "
                               << her.y + her.height;
      const Rect button = again.boundsIn(nullptr);
      ASSERT_TRUE(inside(button)) << root().GameState << ", tick " << tick
                                  << ": Play Again reaches down to " << button.y + button.height;
      player().tick();
    }
    tap("BtnPlayAgain");
  }
}

INSTANTIATE_TEST_SUITE_P(BothCanvases, WalkThroughTest,
                         ::testing::Values(Rect{0, 0, 800, 480}, Rect{0, 0, 800, 600}),
                         [](const ::testing::TestParamInfo<Rect>& canvas) {
                           return canvas.param.height > 480 ? "Tall" : "Wide";
                         });

}  // namespace
}  // namespace lumora::test
