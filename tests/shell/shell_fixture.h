// The game's root over screens built in code: every screen, switch, card and end-screen Zorie
// with the parts and labels the shell needs, full-canvas backdrops (800 × 600) and finger-sized
// buttons; plus a level class that logs what the host hands it. The real art is tested by the
// walk-through; these small symbols let each rule be shown on its own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/leaves.h"
#include "display/library.h"
#include "display/module_interface.h"
#include "display/runtime.h"
#include "shell/audio/sound_controller.h"
#include "shell/level_host.h"
#include "shell/lumora_root.h"
#include "shell/step.h"
#include "support/fake_audio.h"
#include "support/fake_device.h"
#include "support/placement.h"
#include "support/player.h"

namespace lumora::test {

// How often an asset was started, and whether its latest start still sounds.
inline int startsOf(const RecordingAudio& audio, const std::string& asset) {
  return static_cast<int>(audio.channelsOf(asset).size());
}
inline bool sounding(const RecordingAudio& audio, const std::string& asset) {
  const auto channels = audio.channelsOf(asset);
  return !channels.empty() && channels.back()->playing();
}

// The app frame as the game sees it: "play" once the game has started.
class StubFrame final : public AppFrame {
 public:
  [[nodiscard]] const std::string& frameState() const override { return state; }
  void trackScreen(const std::string& name) override { views.push_back(name); }
  std::string state = "play";
  std::vector<std::string> views;
};

// A level that logs what reaches it. A press on its `btnPause` pauses the game, as the rooms'
// pause buttons do; `onPress` lets a test make a level do more.
class TestLevel final : public Step_Lumora {
 public:
  // A room prepares its scene from the shared state as it is made.
  explicit TestLevel(const Init& init) : Step_Lumora(init), lTimeAtBuild(state().lTime) {}
  void init() override;
  void onDown(const Event& e) override;
  void onUp(const Event& e) override { record("up", e); }
  void onMove(const Event& e) override { record("move", e); }
  void onOut(const Event& e) override { record("out", e); }
  void onEnter(const Event& /*e*/) override { ++ticks; }

  int lTimeAtBuild;
  int ticks = 0;
  bool initialised = false;
  bool onStageAtInit = true;
  int frameAtInit = 0;

  static inline std::vector<std::string>* log = nullptr;
  static inline std::function<void(TestLevel&, const Event&)> onPress;

 private:
  void record(const char* what, const Event& e);
};

inline void TestLevel::init() {
  initialised = true;
  onStageAtInit = stage() != nullptr;
  frameAtInit = currentFrame();
  if (log != nullptr) log->push_back(symbolName() + " init");
}

inline void TestLevel::record(const char* what, const Event& e) {
  if (log != nullptr) {
    log->push_back(symbolName() + " " + what + " " + (e.target ? e.target->name() : ""));
  }
}

inline void TestLevel::onDown(const Event& e) {
  record("down", e);
  if (e.target != nullptr && e.target->name() == "btnPause" && root() != nullptr) {
    root()->pauseGame();
    state().Paused = true;
  }
  if (onPress) onPress(*this, e);
}

// Builders of small symbols.
struct ArtBuilder {
  Library& library;

  // A solid box of w × h points with its corner at the drawing's origin.
  void box(const std::string& id, double w, double h) {
    auto d = std::make_shared<DrawingDef>();
    d->id = id;
    d->bounds = {0, 0, w, h};
    d->maskWidth = static_cast<int>(w);
    d->maskHeight = static_cast<int>(h);
    d->mask.assign(static_cast<std::size_t>(d->maskWidth) * static_cast<std::size_t>(d->maskHeight),
                   1);
    library.addDrawing(std::move(d));
  }

  std::shared_ptr<SymbolDef> symbol(const std::string& name, int frames = 1) {
    auto s = std::make_shared<SymbolDef>();
    s->name = name;
    s->frameCount = frames;
    return s;
  }

  static void stopOn(SymbolDef& s, std::initializer_list<int> frames) {
    for (int f : frames) s.steering[f].push_back({Steering::Kind::Stop, ""});
  }

  static void layer(SymbolDef& s, Placement p) { s.layers.push_back(Layer{"", {std::move(p)}}); }

  // The screen's backdrop over the whole tall canvas.
  static void backdrop(SymbolDef& s) {
    layer(s, place(ContentKind::Drawing, "backdrop", "", 1, s.frameCount));
  }

  // A button of 80 × 80 points placed under `name` at (x, y).
  static void button(SymbolDef& s, const std::string& name, double x, double y, int first = 1,
                     int last = 0) {
    layer(s, place(ContentKind::Symbol, "TestButton", name, first, last == 0 ? s.frameCount : last,
                   x, y));
  }

  void add(std::shared_ptr<SymbolDef> s) { library.addSymbol(std::move(s)); }
};

// Every symbol the shell makes or acts on, built small.
inline void defineShellArt(Library& library) {
  ArtBuilder b{library};
  b.box("backdrop", 800, 600);
  b.box("buttonFace", 80, 80);
  b.box("popupFace", 400, 250);

  auto root = b.symbol(Lumora::kSymbol);
  ArtBuilder::stopOn(*root, {1});
  b.add(root);

  auto button = b.symbol("TestButton");
  button->partsTakeNoPresses = true;
  ArtBuilder::layer(*button, place(ContentKind::Drawing, "buttonFace", "", 1, 1));
  b.add(button);

  auto more = b.symbol("TestMoreGames", 2);
  ArtBuilder::button(*more, "BtnMoreGame", 0, 0);
  b.add(more);

  auto menu = b.symbol("Welcome_Lumora");
  ArtBuilder::stopOn(*menu, {1});
  ArtBuilder::backdrop(*menu);
  ArtBuilder::button(*menu, "BtnPlay", 360, 200);
  ArtBuilder::button(*menu, "BtnInstruction", 100, 360);
  ArtBuilder::button(*menu, "BtnSetting", 220, 360);
  ArtBuilder::button(*menu, "BtnCredit", 340, 360);
  ArtBuilder::button(*menu, "BtnClose", 700, 20);
  ArtBuilder::layer(*menu,
                    place(ContentKind::Symbol, "TestMoreGames", "moreGames", 1, 1, 600, 360));
  b.add(menu);

  for (const char* name : {"Instruction_Lumora", "CreditScreen_Lumora"}) {
    auto s = b.symbol(name);
    ArtBuilder::stopOn(*s, {1});
    ArtBuilder::backdrop(*s);
    ArtBuilder::button(*s, "BtnBack", 20, 380);
    b.add(s);
  }

  // The switches: frame 1 on (its off part shown), frame 2 off (its on part shown).
  const auto defineSwitch = [&b](const std::string& name, const std::string& offPart,
                                 const std::string& onPart) {
    auto s = b.symbol(name, 2);
    ArtBuilder::stopOn(*s, {1, 2});
    ArtBuilder::button(*s, offPart, 0, 0, 1, 1);
    ArtBuilder::button(*s, onPart, 0, 0, 2, 2);
    b.add(s);
  };
  defineSwitch("SoundSymbol_Lumora", "s1", "s2");
  defineSwitch("SoundSymbol1_Lumora", "s3", "s4");
  defineSwitch("PauseMusicSwitch", "s1", "s2");
  defineSwitch("PauseEffectsSwitch", "s3", "s4");

  auto settings = b.symbol("SettingScreen_Lumora");
  ArtBuilder::stopOn(*settings, {1});
  ArtBuilder::backdrop(*settings);
  ArtBuilder::button(*settings, "BtnBack", 20, 380);
  ArtBuilder::button(*settings, "BtnCredit", 140, 380);
  ArtBuilder::button(*settings, "BtnFacebook", 260, 380);
  ArtBuilder::button(*settings, "BtnRate", 380, 380);
  ArtBuilder::button(*settings, "btnStar", 500, 380);
  ArtBuilder::layer(*settings,
                    place(ContentKind::Symbol, "SoundSymbol_Lumora", "soundBn", 1, 1, 300, 150));
  ArtBuilder::layer(*settings, place(ContentKind::Symbol, "SoundSymbol1_Lumora", "soundBnEffects",
                                     1, 1, 450, 150));
  b.add(settings);

  auto card = b.symbol("Tutorial_Lumora", Container_Lumora::kLastLevel);
  for (int f = 1; f <= card->frameCount; ++f) ArtBuilder::stopOn(*card, {f});
  ArtBuilder::backdrop(*card);
  ArtBuilder::button(*card, "btnStart", 680, 380);
  b.add(card);

  auto patch = b.symbol("TestBlackPatch");
  ArtBuilder::layer(*patch, place(ContentKind::Drawing, "backdrop", "", 1, 1, -400, -240));
  b.add(patch);
  auto popup = b.symbol("TestExitPopup");
  ArtBuilder::layer(*popup, place(ContentKind::Drawing, "popupFace", "", 1, 1, -200, -125));
  ArtBuilder::button(*popup, "btnYes", -150, -40);
  ArtBuilder::button(*popup, "btnNo", 70, -40);
  b.add(popup);
  auto exitScreen = b.symbol("ExitScreen_Lumora");
  ArtBuilder::stopOn(*exitScreen, {1});
  ArtBuilder::layer(*exitScreen,
                    place(ContentKind::Symbol, "TestBlackPatch", "blackPatch", 1, 1, 400, 240));
  ArtBuilder::layer(*exitScreen,
                    place(ContentKind::Symbol, "TestExitPopup", "exitpopup", 1, 1, 400, 265));
  b.add(exitScreen);

  auto hand = b.symbol("TestHand");
  ArtBuilder::layer(*hand, place(ContentKind::Drawing, "buttonFace", "", 1, 1));
  b.add(hand);
  auto pause = b.symbol("PauseScreen_Lumora");
  ArtBuilder::stopOn(*pause, {1});
  ArtBuilder::backdrop(*pause);
  ArtBuilder::button(*pause, "btnPlay", 360, 200);
  ArtBuilder::button(*pause, "BtnHome", 240, 200);
  ArtBuilder::layer(*pause,
                    place(ContentKind::Symbol, "PauseMusicSwitch", "soundBn", 1, 1, 480, 200));
  ArtBuilder::layer(
      *pause, place(ContentKind::Symbol, "PauseEffectsSwitch", "soundBnEffects", 1, 1, 600, 200));
  ArtBuilder::layer(*pause, place(ContentKind::Symbol, "TestHand", "bighand", 1, 1, 380, 220));
  b.add(pause);

  // The stars, the bursts and Zorie of the end screens.
  auto starLong = b.symbol("StarAnimLong", 39);
  b.add(starLong);
  auto starShort = b.symbol("StarAnimShort", 21);
  b.add(starShort);
  b.add(b.symbol("ZR_balloonblastwin_138", 70));
  b.add(b.symbol("ZR_Normalhartulosecopy2_182", 20));

  const auto defineZorie = [&b](const std::string& name, const std::string& burstLabel,
                                const std::string& burst, const std::string& endLabel) {
    auto z = b.symbol(name, 3);
    z->labels = {{"normal", 1}, {burstLabel, 2}, {endLabel, 3}};
    ArtBuilder::stopOn(*z, {1, 2, 3});
    ArtBuilder::layer(*z, place(ContentKind::Drawing, "buttonFace", "", 1, 3));
    ArtBuilder::layer(*z, place(ContentKind::Symbol, burst, "burst", 2, 2));
    b.add(z);
  };
  defineZorie("TestZorieWin", "bubbleAnim", "ZR_balloonblastwin_138", "laugh");
  defineZorie("TestZorieLose", "brustBalloon", "ZR_Normalhartulosecopy2_182", "sobbing");

  const auto defineEnd = [&b](const std::string& name, const std::string& zorie, bool win) {
    auto s = b.symbol(name);
    ArtBuilder::stopOn(*s, {1});
    ArtBuilder::backdrop(*s);
    ArtBuilder::button(*s, "BtnPlayAgain", 360, 380);
    Placement text = place(ContentKind::Text, "", "finalScore", 1, 1, 300, 40);
    text.text.text = "0";
    ArtBuilder::layer(*s, text);
    ArtBuilder::layer(*s, place(ContentKind::Symbol, zorie, "zorie", 1, 1, 100, 200));
    if (win) {
      ArtBuilder::layer(*s, place(ContentKind::Symbol, "StarAnimLong", "starAnim", 1, 1, 500, 100));
      ArtBuilder::layer(*s,
                        place(ContentKind::Symbol, "TestMoreGames", "moreGames", 1, 1, 600, 380));
    }
    b.add(s);
  };
  defineEnd("YouWin_Lumora", "TestZorieWin", true);
  defineEnd("YouLose_Lumora", "TestZorieLose", false);

  // The levels: a scene over the whole canvas with a pause button and two objects.
  for (int level = Container_Lumora::kFirstLevel; level <= Container_Lumora::kLastLevel; ++level) {
    auto s = b.symbol(Container_Lumora::levelSymbol(level), 2);
    ArtBuilder::stopOn(*s, {1});
    ArtBuilder::backdrop(*s);
    ArtBuilder::button(*s, "btnPause", 700, 20);
    ArtBuilder::button(*s, "sofa", 100, 300);
    ArtBuilder::button(*s, "zorieMc", 300, 500);  // on the tall canvas only
    b.add(s);
  }
}

inline void registerTestLevels(Library& library) {
  for (int level = Container_Lumora::kFirstLevel; level <= Container_Lumora::kLastLevel; ++level) {
    library.registerClass(Container_Lumora::levelSymbol(level),
                          [](const Clip::Init& i) { return std::make_shared<TestLevel>(i); });
  }
}

// The root of a game over `library`, started as the app frame starts it.
class GameFixture {
 public:
  explicit GameFixture(Library& library, AudioDevice* audio = nullptr)
      : device(audio), runtime(library, device), player(runtime) {}
  ~GameFixture() {
    if (root) runtime.stage().removeChild(root.get());
    TestLevel::log = nullptr;
    TestLevel::onPress = nullptr;
  }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;
  GameFixture(GameFixture&&) = delete;
  GameFixture& operator=(GameFixture&&) = delete;

  void start() {
    root = runtime.makeAs<Lumora>(Lumora::kSymbol);
    runtime.stage().addChild(root);
    root->setAppFrame(&frame);
    root->setPortal("GP");
    root->Main();
  }

  [[nodiscard]] SharedState& state() const { return root->state(); }
  [[nodiscard]] SoundController_Lumora& sound() const { return root->sound(); }
  [[nodiscard]] int musicMaster() const {
    return static_cast<int>(std::lround(sound().musicMaster() * 100));
  }
  [[nodiscard]] int soundMaster() const {
    return static_cast<int>(std::lround(sound().soundMaster() * 100));
  }
  [[nodiscard]] TestLevel* level() const {
    return root->container() ? dynamic_cast<TestLevel*>(root->container()->step()) : nullptr;
  }
  // The topmost of the root's children.
  [[nodiscard]] DisplayObject* top() const { return root->childAt(root->numChildren() - 1); }
  [[nodiscard]] DisplayObject* bottom() const { return root->childAt(0); }

  FakeDevice device;
  Runtime runtime;
  Player player;
  StubFrame frame;
  std::shared_ptr<Lumora> root;
};

// A test over the code-built art.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    defineShellArt(library_);
    Lumora::registerClasses(library_);
    registerTestLevels(library_);
    game_ = std::make_unique<GameFixture>(library_, &audio_);
    TestLevel::log = &log_;
    game_->start();
  }
  void TearDown() override { game_.reset(); }

  GameFixture& game() { return *game_; }
  // Taps the named part of one screen (the menu below may have a part of the same name).
  void tapIn(const DisplayObject* screen, const std::string& name) {
    const auto* holder = dynamic_cast<const Container*>(screen);
    ASSERT_NE(holder, nullptr) << "no screen to tap " << name << " on";
    const DisplayObject* target = holder->find(name);
    ASSERT_NE(target, nullptr) << "the screen has no " << name;
    player().tap(*target);
  }
  Lumora& root() { return *game_->root; }
  Player& player() { return game_->player; }
  SharedState& state() { return game_->state(); }

  Library library_;
  RecordingAudio audio_;
  std::vector<std::string> log_;
  std::unique_ptr<GameFixture> game_;
};

}  // namespace lumora::test
