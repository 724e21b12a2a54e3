// A walk through every screen on the real art, by pointer and back key, on both canvases: the
// state, the masters and the track after each step, and at each step no press that could fall
// through the screen on top to one below it. The levels are stand-ins (the walk is about the
// screens around them); they pause, finish or lose their chapter when their objects are tapped.
//
// With LUMORA_PICTURES set, each step is also saved as a picture.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
  ArtBuilder::layer(*button, ArtBuilder::placed(ContentKind::Drawing, "walkButtonFace", "", 1, 1));
  b.add(button);
  auto level = b.symbol("WalkLevel");
  ArtBuilder::stopOn(*level, {1});
  ArtBuilder::layer(*level, ArtBuilder::placed(ContentKind::Drawing, "walkBackdrop", "", 1, 1));
  for (const auto& [name, x, y] : {std::tuple{"btnPause", 700, 20},
                                   {"sofa", 100, 300},
                                   {"lamp", 300, 300},
                                   {"door", 500, 300}}) {
    ArtBuilder::layer(*level,
                      ArtBuilder::placed(ContentKind::Symbol, "WalkButton", name, 1, 1, x, y));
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
    const auto* top = dynamic_cast<const Container*>(game_->top());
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
  walk.push_back(seen("menu"));
  tap("BtnInstruction");
  walk.push_back(seen("instructions"));
  tap("BtnBack");
  walk.push_back(seen("instructions-back"));
  tap("BtnSetting");
  walk.push_back(seen("settings"));
  tap("s1");
  walk.push_back(seen("music-off"));
  tap("s2");
  walk.push_back(seen("music-on"));
  tap("BtnCredit");
  walk.push_back(seen("credits"));
  player().back();
  walk.push_back(seen("credits-back-key"));
  tap("BtnBack");
  walk.push_back(seen("settings-back"));
  player().back();
  player().seconds(0.6);
  walk.push_back(seen("exit"));
  tap("btnNo");
  walk.push_back(seen("exit-no"));
  tap("BtnPlay");
  walk.push_back(seen("card-1"));
  tap("btnStart");
  walk.push_back(seen("level-1"));
  tap("btnPause");
  walk.push_back(seen("pause"));
  tap("s1");
  tap("btnPlay");
  walk.push_back(seen("resume-music-off"));
  tap("btnPause");
  tap("s2");
  player().back();
  walk.push_back(seen("resume-back-key"));
  tap("sofa");
  walk.push_back(seen("card-2"));
  tap("btnStart");
  walk.push_back(seen("level-2"));
  tap("btnPause");
  tap("BtnHome");
  walk.push_back(seen("pause-home"));
  tap("BtnPlay");
  tap("btnStart");
  tap("door");
  walk.push_back(seen("win"));
  player().seconds(4);
  walk.push_back(seen("win-celebrated"));
  tap("BtnPlayAgain");
  walk.push_back(seen("win-play-again"));
  tap("BtnPlay");
  tap("btnStart");
  tap("lamp");
  walk.push_back(seen("lose"));
  player().seconds(2);
  walk.push_back(seen("lose-burst"));
  player().back();
  walk.push_back(seen("lose-back-key"));
  tap("BtnPlay");
  player().back();
  walk.push_back(seen("card-back-key"));

  const std::vector<std::string> expected{
      "menu: menu music 40 sound 100 track 0",
      "instructions: inst music 40 sound 100 track 0",
      "instructions-back: menu music 40 sound 100 track 0",
      "settings: setting music 40 sound 100 track 0",
      "music-off: setting music 0 sound 100 track 0",
      "music-on: setting music 60 sound 100 track 0",
      "credits: credit music 60 sound 100 track 0",
      "credits-back-key: setting music 60 sound 100 track 0",
      "settings-back: menu music 60 sound 100 track 0",
      "exit: menu music 60 sound 100 track 0",
      "exit-no: menu music 60 sound 100 track 0",
      "card-1: play music 60 sound 100 track 1",
      "level-1: game music 60 sound 100 track 1",
      "pause: pause music 0 sound 0 track 1",
      "resume-music-off: game music 0 sound 60 track 1",
      "resume-back-key: game music 60 sound 60 track 1",
      "card-2: play music 60 sound 60 track 8",
      "level-2: game music 60 sound 60 track 8",
      "pause-home: menu music 60 sound 60 track 0",
      "win: win music 60 sound 60 track 3 zorie normal",
      "win-celebrated: win music 60 sound 60 track 3 zorie laugh",
      "win-play-again: menu music 60 sound 60 track 0",
      "lose: lose music 60 sound 60 track 4 zorie normal",
      "lose-burst: lose music 60 sound 60 track 4 zorie sobbing",
      "lose-back-key: menu music 60 sound 60 track 0",
      "card-back-key: menu music 60 sound 60 track 0",
  };
  EXPECT_EQ(walk, expected);
  EXPECT_EQ(game_->frame.views, (std::vector<std::string>{"2", "GameWin", "GameLose"}));
  EXPECT_EQ(game_->device.exits, 0);
}

INSTANTIATE_TEST_SUITE_P(BothCanvases, WalkThroughTest,
                         ::testing::Values(Rect{0, 0, 800, 480}, Rect{0, 0, 800, 600}),
                         [](const ::testing::TestParamInfo<Rect>& canvas) {
                           return canvas.param.height > 480 ? "Tall" : "Wide";
                         });

}  // namespace
}  // namespace lumora::test
