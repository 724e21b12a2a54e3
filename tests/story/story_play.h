// The whole story played by pointer alone, from the app frame's start animation to the win
// screen, through the rooms' own steps: the frame on the fake device loads a game module made
// from the code linked into the test (the module file itself is loaded elsewhere), so that the
// play can look into every room. Nothing is set between the rooms: each takes what the one before
// it handed on. A route says which door comes first, who styles the hair, the canvas, the pace
// and the choices made on the way.
//
// What the play saw is kept for the test to check: each chapter's panel, the look that the
// photo shoot shows, the win screen and the screen views that reached the frame's analytics.
// A run that measures the play (another renderer and audio device, a look at each tick and at
// each change of scene) overrides the hooks below.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/module_loader.h"
#include "fashion/cutting_fixture.h"
#include "fashion/designer_room_fixture.h"
#include "fashion/dress_colour_fixture.h"
#include "fashion/dressing_fixture.h"
#include "fashion/ironing_fixture.h"
#include "fashion/stitching_fixture.h"
#include "frame/analytics.h"
#include "frame/main_class.h"
#include "hair_makeup/makeup_branch_steps.h"
#include "home_hub/home_fixture.h"
#include "home_hub/hub_fixture.h"
#include "scenes/rooms/all_rooms.h"
#include "scenes/template/chapter_score.h"
#include "shell/end_screens.h"
#include "shell/look_symbols.h"
#include "studio/photo_session_fixture.h"
#include "studio/studio_fixture.h"

namespace lumora::test {

struct StoryRoute {
  const char* name;
  bool makeUpFirst;
  bool stylist;        // who styles the hair behind the make-up door
  bool tall;           // a 4:3 screen, which shows 800 × 600 points, rather than 800 × 480
  bool paced;          // two seconds before each action that the game waits for
  int shade;           // the shade (1 to 6) put on of every kind of make-up
  const char* colour;  // the dress colour, whose swatch is "mc" and the colour
  StudioPropIndex prop;
};

inline void PrintTo(const StoryRoute& route, std::ostream* os) { *os << route.name; }

// The routes the story is played on: the four of the doors and stylists, two on each canvas, and
// one at a child's pace.
inline constexpr StoryRoute kStoryRoutes[] = {
    {"MakeUpFirstWithTheStylist", true, true, false, false, 3, "PinkDress", kCap},
    {"MakeUpFirstWithOwnStyling", true, false, true, false, 5, "BlueDress", kBalloon},
    {"FashionFirstThenTheStylist", false, true, true, false, 1, "GreenDress", kTeddy},
    {"FashionFirstThenOwnStyling", false, false, false, false, 6, "OrangeDress", kBubbles},
    {"AtAChildsPace", true, true, false, true, 2, "PupleDress", kUmbrella}};

// What a chapter's panel showed, and what the shared state holds of the chapter then.
struct ChapterSeen {
  int points = 0;
  int bonus = 0;
  int secondsLeft = 0;  // on the clock as the panel came (the studio's clock counts up)
  int panelStars = 0;
  double total = 0;
  int stars = 0;
  int starsForClock = 0;  // what the chapter's rules give for that clock
};

// The game module as the frame loads it: its root made, as the module file makes it, from the
// classes and rooms linked into the test.
class LinkedModuleLoader final : public ModuleLoader {
 public:
  std::shared_ptr<LoadedModule> load(const std::string& fileName, std::string& /*error*/) override {
    files.push_back(fileName);
    return std::make_shared<Module>();
  }
  std::vector<std::string> files;

 private:
  static std::shared_ptr<GameRoot> createRoot(Library& library, Runtime& runtime) {
    Lumora::registerClasses(library);
    registerAllRooms(library);
    return runtime.makeAs<Lumora>(Lumora::kSymbol);
  }
  static const ModuleClass* lookUp(const char* name) {
    static constexpr ModuleClass kRoot{&createRoot};
    return std::string(name) == Lumora::kSymbol ? &kRoot : nullptr;
  }
  class Module final : public LoadedModule {
   public:
    [[nodiscard]] const std::string& fileName() const override { return name_; }
    void* symbol(const std::string& name, std::string& error) const override {
      if (name == kModuleEntryPoint) return reinterpret_cast<void*>(&lookUp);
      error = "no " + name;
      return nullptr;
    }

   private:
    std::string name_ = Lumora::kSymbol;
  };
};

class StoryPlay : public HomeSteps,
                  public HubSteps,
                  public MakeupBranchSteps,
                  public DesignerRoomTest,
                  public DressColourTest,
                  public IroningTest,
                  public CuttingTest,
                  public StitchingTest,
                  public DressingTest,
                  public StudioTest,
                  public PhotoSessionTest {
 protected:
  static constexpr int kPacedTicks = 50;  // two seconds before each action
  static constexpr int kRoomLimit = 120;  // ticks from a room's last action to the next room
  static constexpr int kLoadLimit = 5;    // ticks from the start tap to the game's root

  // The module registers every room when the frame loads it; the rooms' own fixtures register
  // nothing here.
  void registerRooms(Library& /*library*/) override {}
  [[nodiscard]] std::set<int> roomsPlayed() const override { return {}; }
  void registerBranch(Library& /*library*/) override {}

  void SetUp() override { library_ = std::make_unique<Library>(loadAssets(LUMORA_TEST_DATA_DIR)); }
  void TearDown() override {
    if (frame_ != nullptr) game().runtime.stage().removeChild(frame_.get());
    if (game_ != nullptr) game_->root.reset();
    frame_.reset();
    PhotoSessionTest::TearDown();
  }

  // ---- Hooks for a run that measures the play ----
  // The audio device the game plays on; null: the recording one.
  virtual AudioDevice* audioDevice() { return nullptr; }
  // Every tick and pointer event of the play; `event` sends it and must be called once.
  virtual void send(Player::Act /*act*/, const std::function<void()>& event) { event(); }
  // After a tick or an event that changed the scene: another screen or room shown.
  virtual void sceneChanged() {}

  // The app frame on the stage, on a screen of the route's shape, its start animation begun.
  void startApp(const StoryRoute& r) {
    MainClass::registerClasses(*library_, modules_, Analytics("G-STORY", views_), "android");
    makeGame(audioDevice());
    game().device.screen = r.tall ? ScreenSize{1024, 768} : ScreenSize{1200, 720};
    frame_ = game().runtime.makeAs<MainClass>("MainClass");
    game().runtime.stage().addChild(frame_);
    frame_->attach();
    player().around = [this](Player::Act act, const std::function<void()>& event) {
      send(act, event);
      DisplayObject* now = scene();
      if (now != scene_.lock().get()) {
        scene_ = now != nullptr ? now->self() : std::weak_ptr<DisplayObject>();
        sceneChanged();
      }
    };
    if (r.paced) player().beforeAction = [this] { player().tick(kPacedTicks); };
  }

  // From the start animation to the menu: the start tap once it is armed, and the game's root.
  void startTheGame() {
    tickUntil(
        [&] {
          const DisplayObject* start = player().find("start2");
          return start != nullptr && start->hasListener(EventType::Click);
        },
        200, "the start button armed");
    picture("start");
    player().tap("start2");
    tickUntil([&] { return frame_->loadedObject() != nullptr; }, kLoadLimit, "the game's root");
    game_->root = std::dynamic_pointer_cast<Lumora>(frame_->loadedObject()->self());
    ASSERT_NE(game_->root, nullptr);
    picture("menu");
  }

  // From the menu's Play to the win screen's stars.
  void playStory(const StoryRoute& r) {
    tapOnTop("BtnPlay");
    picture("card");
    tapOnTop("btnStart");
    ASSERT_NE(dynamic_cast<Step1_Lumora*>(room()), nullptr) << "the first card built no home";
    playChapter();
    nextChapter(0);

    ASSERT_NE(dynamic_cast<Step2_Lumora*>(room()), nullptr) << "the second card built no hall";
    takeTheCall();
    greetTheDesigner();
    if (r.makeUpFirst) {
      makeUpBranch(r, true);
      fashionBranch(r, false);
    } else {
      fashionBranch(r, true);
      makeUpBranch(r, false);
    }
    untilPanelLive();
    nextChapter(1);

    ASSERT_NE(dynamic_cast<Step13_Lumora*>(room()), nullptr) << "the studio's card built no studio";
    untilLampsOffered();
    switchOnLamps();
    dressTheSetWith(r.prop);
    noteLook();
    takeBackdrop();
    takeSet();
    finishChapter();
    noteChapter(2);
    player().tap("btnNext");
    untilWinStars();
  }

  // ---- What the play saw ----
  ChapterSeen chapters_[3];
  std::map<std::string, std::set<std::string>> look_;  // look symbol: the labels shown
  std::string pose_;                                   // Zorie in the photo shoot
  std::string winScore_;
  int winStars_ = 0;

  // The screen views that reached the frame's analytics, in order.
  [[nodiscard]] std::vector<std::string> views() const {
    std::vector<std::string> names;
    std::istringstream lines(views_.str());
    const std::string prefix = "screen view ";
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with(prefix)) continue;
      line.erase(0, prefix.size());
      names.push_back(line.substr(0, line.find(" (")));
    }
    return names;
  }

  // The gold stars that a star animation shows.
  [[nodiscard]] static int goldStars(const DisplayObject* starAnim) {
    const auto* stars = dynamic_cast<const Container*>(starAnim);
    if (stars == nullptr) return -1;
    int n = 0;
    for (int i = 0; i < stars->numChildren(); ++i) {
      const auto* d = dynamic_cast<const Drawing*>(stars->childAt(i));
      if (d != nullptr && d->visible() && d->def().id == "starGold") ++n;
    }
    return n;
  }

  std::ostringstream views_;
  LinkedModuleLoader modules_;
  std::shared_ptr<MainClass> frame_;

  // What is shown at the bottom of `root`: the menu, a card, the level host's room or an end
  // screen; with no root, or nothing shown yet, nothing.
  [[nodiscard]] static DisplayObject* sceneOf(const Lumora* root) {
    if (root == nullptr || root->numChildren() == 0) return nullptr;
    DisplayObject* bottom = root->childAt(0);
    const auto* host = root->container();
    return host != nullptr && bottom == host && host->step() != nullptr ? host->step() : bottom;
  }

 private:
  // The scene shown; before the test holds the root, nothing.
  [[nodiscard]] DisplayObject* scene() const {
    return game_ != nullptr ? sceneOf(game_->root.get()) : nullptr;
  }

  void untilLevel(int level) {
    tickUntil([&] { return room() != nullptr && state().currentLevel == level; }, kRoomLimit,
              "level " + std::to_string(level));
  }

  // Behind the make-up door: the hair room of the route's choice, the corner and the make-up
  // room, back to the hall.
  void makeUpBranch(const StoryRoute& r, bool first) {
    if (!first) untilDoorOffered("makeUpDoor");
    goThrough("makeUpDoor");
    chooseWhoStyles(r.stylist);
    playBranch(r.stylist, r.shade);
    ASSERT_NE(dynamic_cast<Step2_Lumora*>(room()), nullptr) << "the make-up room left no hall";
  }
  // Behind the fashion door: the atelier, the dress colours, the ironing, the cutting, the
  // stitching, the dressing and the atelier's selfie, back to the hall.
  void fashionBranch(const StoryRoute& r, bool first) {
    if (!first) untilDoorOffered("fashionDoor");
    goThrough("fashionDoor");
    untilLevel(7);
    measureAndChoose();
    player().tap("hitClothRack");
    untilLevel(8);
    chooseColour(std::string("mc") + r.colour);
    untilLevel(9);
    ironAway();
    untilLevel(10);
    cutTheDress();
    untilLevel(11);
    sewBySwipes();
    untilLevel(12);
    dressHer();
    leaveForTheAtelier();
    untilLevel(7);
    untilShutter();
    player().tap("camBtn");
    untilLevel(2);
  }

  // From chapter `chapter`'s panel through the next chapter's card: what the panel shows noted,
  // its Next, and the card's Start.
  void nextChapter(int chapter) {
    noteChapter(chapter);
    player().tap("btnNext");
    picture("card");
    tapOnTop("btnStart");
  }
  void noteChapter(int chapter) {
    ASSERT_NE(room(), nullptr);
    ChapterSeen& seen = chapters_[chapter];
    const LevelConstants& c = room()->constants();
    seen.points = std::stoi(text("levelScore"));
    seen.bonus = std::stoi(text("bonusScore"));
    seen.secondsLeft = room()->levelTime;
    seen.panelStars = goldStars(clip("levelUp").find("starAnim"));
    seen.total = state().*c.chapterTotal;
    seen.stars = state().*c.chapterStars;
    seen.starsForClock = starsFor(c, seen.secondsLeft);
  }
  void noteLook() {
    for (const LookSymbol& s : lookSymbols()) look_[s.symbol] = looks(s.symbol);
    pose_ = label("zorie");
  }
  void untilWinStars() {
    const auto* win = root().youWin();
    ASSERT_NE(win, nullptr) << "the last panel's Next showed no win screen";
    tickUntil(
        [&] {
          const auto* stars = dynamic_cast<const Clip*>(win->find("starAnim"));
          return state().starFlag && stars != nullptr && !stars->isPlaying();
        },
        200, "the win screen's stars");
    picture("win");
    winScore_ = dynamic_cast<const TextField&>(*win->find("finalScore")).text();
    winStars_ = goldStars(win->find("starAnim"));
  }

  std::weak_ptr<DisplayObject> scene_;
};

}  // namespace lumora::test
