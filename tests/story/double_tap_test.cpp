// A child's double tap: a press that changes the room or the screen, and the same finger down
// again a moment later, anywhere on the control it pressed. On every route of the story, for
// every change of room or screen, and for the photo shoot's Back, which the routes pass by, what
// lies under the control last pressed before the change must take no choice and score nothing in
// the next room or screen, for its first 15 ticks.
//
// The second tap is really sent: at a tick of the new scene the game is copied (the process
// forked), one copy is left alone and each other copy is tapped at one point; a second later
// each reports what the story holds (the scene shown, the score, the bar, the story's progress
// and Zorie's look), and a tapped copy must hold what the one left alone does. The control's
// area is looked at on a grid at every tick; each thing found under it is tapped, at its point
// nearest the first press, on the tick it is first found there and at ticks 2, 6 and 12, when a
// child's second tap comes.
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "story/in_copy.h"
#include "story/story_play.h"

namespace lumora::test {
namespace {

constexpr int kWatchedTicks = 15;                       // of the new scene
constexpr std::array kDoubleTapTicks{2, 6, 12};         // a child's second tap
constexpr int kSettleTicks = Runtime::kTicksPerSecond;  // for what a tap started to land
constexpr double kGridStep = 12;                        // points between the looks at an area
// A target that covers most of the canvas (a press catcher, a room's floor) is no control the
// child sees: the room decides by the point. Of it, a finger's square round the press counts.
constexpr double kMostOfTheCanvas = 0.9;

// The control pressed: its name, where it was pressed and the points of it that a second tap may
// come down on (the grid points of its box at which a press reaches it).
struct Press {
  std::string control = "nothing";
  Point at;
  Rect area;  // the part of the canvas looked at
  std::vector<Point> points;
};

// A change of room or screen and the press that made it.
struct Change {
  std::string from;
  std::string to;
  Press press;
};

// A thing that a press reaches, and a point where it does.
struct Under {
  const DisplayObject* thing;
  Point at;
};

bool reaches(const DisplayObject* hit, const DisplayObject* target) {
  for (; hit != nullptr; hit = hit->parent()) {
    if (hit == target) return true;
  }
  return false;
}

// The name the rooms know a pressed object by: its own, or its nearest named holder's.
std::string nameOf(const DisplayObject* o) {
  for (; o != nullptr; o = o->parent()) {
    if (!o->name().empty()) return o->name();
    if (const auto* clip = dynamic_cast<const Clip*>(o)) return clip->symbolName();
  }
  return "nothing";
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// "key=value" lines, one key each; what differs between two of them, key by key.
std::map<std::string, std::string> keyed(const std::string& lines) {
  std::map<std::string, std::string> values;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    values[line.substr(0, eq)] = eq == std::string::npos ? "" : line.substr(eq + 1);
  }
  return values;
}
std::string differences(const std::string& alone, const std::string& tapped) {
  const auto a = keyed(alone);
  std::ostringstream out;
  for (const auto& [key, value] : keyed(tapped)) {
    const auto it = a.find(key);
    if (it == a.end() || it->second != value) {
      out << " " << key << " " << (it != a.end() ? it->second : "-") << " -> " << value << ";";
    }
  }
  return out.str();
}

class DoubleTapTest : public StoryPlay, public ::testing::WithParamInterface<StoryRoute> {
 protected:
  void start(const StoryRoute& r) {
    startApp(r);
    player().beforePress = [this](Point p) {
      tryTheShootsBack();
      lastPress_ = pressAt(p);
    };
    shown_ = shown()->self();
  }

  // Every act of the play: after one that changed the scene, once its press is let go, the
  // double taps are tried before the play goes on.
  void send(Player::Act act, const std::function<void()>& event) override {
    if (pending_ && act == Player::Act::Tick) checkDoubleTaps();
    event();
    if (shown() != shown_.lock().get()) {
      if (pending_) checkDoubleTaps();
      beginChange();
    }
    if (pending_ && !stage().pointerHeld()) checkDoubleTaps();
  }

  std::vector<std::string> report_;  // one line for each change: what lay under the press
  bool backTried_ = false;

 private:
  Stage& stage() { return game().runtime.stage(); }

  // The root that the frame loaded, before the test holds it too.
  [[nodiscard]] Lumora* loadedRoot() const {
    return frame_ != nullptr ? dynamic_cast<Lumora*>(frame_->loadedObject()) : nullptr;
  }
  // The scene shown: the frame's start screen, then the root's bottom screen or its room.
  [[nodiscard]] DisplayObject* shown() const {
    const Lumora* root = loadedRoot();
    return root != nullptr ? sceneOf(root) : frame_.get();
  }
  [[nodiscard]] std::string shownName() const {
    const DisplayObject* scene = shown();
    if (scene == frame_.get()) return "the start screen";
    std::string name = nameOf(scene);
    if (const auto* clip = dynamic_cast<const Clip*>(scene)) name = clip->symbolName();
    const Lumora* root = loadedRoot();
    if (root->GameState == "play") name += " " + std::to_string(root->state().currentLevel);
    return name;
  }

  // The control under `p`, with the points of its box, on the shown part of the canvas, at which
  // a press reaches it.
  Press pressAt(Point p) {
    const DisplayObject* target = stage().hitTarget(p);
    const double half = Player::kFinger / 2;
    Press press{nameOf(target), p, {p.x - half, p.y - half, Player::kFinger, Player::kFinger}, {p}};
    if (target == nullptr) return press;
    const Rect canvas = stage().visibleRect();
    const Rect box = target->boundsIn(nullptr);
    const bool control = box.width * box.height < kMostOfTheCanvas * canvas.width * canvas.height;
    const Rect area = control ? box : press.area;
    const double left = std::max(area.x, canvas.x);
    const double top = std::max(area.y, canvas.y);
    const double right = std::min(area.x + area.width, canvas.x + canvas.width);
    const double bottom = std::min(area.y + area.height, canvas.y + canvas.height);
    press.area = {left, top, right - left, bottom - top};
    const auto rows = static_cast<int>((bottom - top) / kGridStep);
    const auto columns = static_cast<int>((right - left) / kGridStep);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Point q{left + (column + 0.5) * kGridStep, top + (row + 0.5) * kGridStep};
        if (reaches(stage().hitTarget(q), target)) press.points.push_back(q);
      }
    }
    return press;
  }

  void beginChange() {
    DisplayObject* now = shown();
    shown_ = now != nullptr ? now->self() : std::weak_ptr<DisplayObject>();
    change_ = {change_.to, shownName(), lastPress_.value_or(Press{})};
    pending_ = lastPress_.has_value();
    if (!pending_) report_.push_back(change_.from + " -> " + change_.to + ": made by no press");
    lastPress_.reset();
  }

  // The second taps of the change just made, each in a copy of the game; the faults they find
  // fail the test.
  void checkDoubleTaps() {
    pending_ = false;
    note(change_, inCopy([this] { return tryDoubleTaps(); }));
  }
  void note(const Change& change, const std::string& found) {
    const Rect& a = change.press.area;
    std::ostringstream what;
    what << change.from << " -(" << change.press.control << " at " << std::lround(a.x) << ","
         << std::lround(a.y) << " " << std::lround(a.width) << "x" << std::lround(a.height)
         << ")-> " << change.to;
    std::istringstream lines(found);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("reached")) {
        report_.push_back(what.str() + ":" + line.substr(std::string("reached").size()));
      } else {
        ADD_FAILURE() << what.str() << ": " << line;
      }
    }
  }

  // The photo shoot's Back, which no route takes: at the first press in the shoot while Back is
  // live, a copy of the game presses Back instead, and its change is checked as the route's are.
  void tryTheShootsBack() {
    if (backTried_ || dynamic_cast<const Step14_Lumora*>(shown()) == nullptr) return;
    const DisplayObject* back = stage().find("backMc");
    if (back == nullptr || !back->visible()) return;
    const std::optional<Point> at = player().reachablePoint(*back);
    if (!at) return;
    backTried_ = true;
    const Change change{shownName(), "", pressAt(*at)};
    std::string found = inCopy([this, change] {
      stage().pointerMove(change.press.at);
      stage().pointerDown(change.press.at);
      stage().pointerUp(change.press.at);
      if (shown() == shown_.lock().get()) return std::string("Back left the shoot for nothing\n");
      change_ = {change.from, shownName(), change.press};
      return "to=" + change_.to + "\n" + tryDoubleTaps();
    });
    Change made = change;
    if (found.starts_with("to=")) {
      const auto end = found.find('\n');
      made.to = found.substr(3, end - 3);
      found.erase(0, end + 1);
    }
    note(made, found);
  }

  // In a copy: the new scene's first ticks, with what lies under the press tapped when due.
  std::string tryDoubleTaps() {
    // Each thing found under the area, and its name, in the order found: held weakly, since a
    // room may drop it before the last tick.
    std::vector<std::weak_ptr<const DisplayObject>> seen;
    std::vector<std::string> names;
    bool nothingSeen = false;  // a point where a press reaches nothing
    const auto isNew = [&](const DisplayObject* thing) {
      if (thing == nullptr) return !std::exchange(nothingSeen, true);
      if (std::any_of(seen.begin(), seen.end(),
                      [thing](const auto& s) { return s.lock().get() == thing; })) {
        return false;
      }
      seen.push_back(thing->weak_from_this());
      return true;
    };
    std::ostringstream out;
    for (int tick = 1; tick <= kWatchedTicks; ++tick) {
      stage().tick();
      const bool doubleTap =
          std::find(kDoubleTapTicks.begin(), kDoubleTapTicks.end(), tick) != kDoubleTapTicks.end();
      std::vector<Under> due;
      for (const Under& u : thingsUnder(change_.press)) {
        const bool found = isNew(u.thing);
        if (found) names.push_back(nameOf(u.thing));
        if (found || doubleTap) due.push_back(u);
      }
      if (due.empty()) continue;
      const std::string alone = inCopy([this] { return afterSettling(); });
      for (const Under& u : due) {
        const std::string tapped = inCopy([this, u] {
          stage().pointerMove(u.at);
          stage().pointerDown(u.at);
          stage().pointerUp(u.at);
          return afterSettling();
        });
        if (tapped != alone) {
          out << "a second tap at tick " << tick << " on " << nameOf(u.thing) << " at (" << u.at.x
              << ", " << u.at.y << ") changed:" << differences(alone, tapped) << "\n";
        }
      }
    }
    out << "reached";
    for (const std::string& name : names) out << " " << name;
    out << "\n";
    return out.str();
  }

  // What a press reaches at the points of the area now: each thing once, at its point nearest
  // the first press.
  std::vector<Under> thingsUnder(const Press& press) {
    std::vector<Under> under;
    for (const Point p : press.points) {
      const DisplayObject* thing = stage().hitTarget(p);
      const auto it = std::find_if(under.begin(), under.end(),
                                   [thing](const Under& u) { return u.thing == thing; });
      if (it == under.end()) {
        under.push_back({thing, p});
      } else if (distance(p, press.at) < distance(it->at, press.at)) {
        it->at = p;
      }
    }
    return under;
  }

  // What the story holds a second on: what a choice or a right action changes.
  std::string afterSettling() {
    for (int i = 0; i < kSettleTicks; ++i) stage().tick();
    std::ostringstream out;
    out << "scene=" << shownName() << "\n";
    const Lumora* root = loadedRoot();
    if (root == nullptr) return out.str();
    if (const auto* host = root->container()) {
      if (const auto* room = dynamic_cast<const SceneTemplate*>(host->step())) {
        out << "score=" << room->gameScore << "\n";
        if (const auto* bar = dynamic_cast<const Clip*>(room->find("gameBar"))) {
          out << "bar=" << bar->currentFrame() << "\n";
        }
      }
    }
    const SharedState& s = root->state();
    const auto flags = [](std::initializer_list<bool> values) {
      std::string text;
      for (const bool v : values) text += v ? '1' : '0';
      return text;
    };
    const std::pair<const char*, std::string> values[] = {
        {"currentLevel", std::to_string(s.currentLevel)},
        {"scoreGame", std::to_string(s.scoreGame)},
        {"barFrame", std::to_string(s.barFrame)},
        {"taskupStar", std::to_string(s.taskupStar)},
        {"chapterScores", std::to_string(s.totalScore1 + s.totalScore2 + s.totalScore3)},
        {"branchesDone", flags({s.isMakeUpScreen, s.isFashionScreen})},
        {"stylist", flags({s.isHairStylist, s.isUserStylist})},
        {"babyHair", s.babyHair},
        {"babyFoundation", s.babyFoundation},
        {"babyFoundationL", s.babyFoundationL},
        {"babyLips", s.babyLips},
        {"eyeLiner", s.eyeLiner},
        {"eyeLashesh", s.eyeLashesh},
        {"babyDressColor", s.babyDressColor},
        {"babyFinalDressColor", s.babyFinalDressColor},
        {"babyTopDress", s.babyTopDress},
        {"babyHand", s.babyHand},
        {"babyLeg", s.babyLeg},
        {"babyShoes", s.babyShoes},
        {"prop", flags({s.isPompom, s.isValliane, s.isBallooon, s.isHat, s.isUmbrella, s.isFrame,
                        s.isDoll, s.isBubble, s.isWheel})},
        {"lamps", flags({s.isGlobalLamp1, s.isGlobalLamp2, s.isGlobalLamp3})},
        {"globalBack", flags({s.globalBack})},
        {"bgCount", std::to_string(s.bgCount)},
        {"isCamFlip", s.isCamFlip}};
    for (const auto& [key, value] : values) out << key << "=" << value << "\n";
    return out.str();
  }

  std::weak_ptr<DisplayObject> shown_;
  std::optional<Press> lastPress_;  // the last press in the scene shown
  Change change_{"", "the start screen", {}};
  bool pending_ = false;  // the change's double taps are still to be tried
};

TEST_P(DoubleTapTest, NoSecondTapAfterAChangeOfSceneChoosesOrScores) {
  const StoryRoute& r = GetParam();
  start(r);
  startTheGame();
  playStory(r);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(backTried_) << "the photo shoot's Back was never live";
  for (const std::string& line : report_) std::cout << r.name << ": " << line << "\n";
}

INSTANTIATE_TEST_SUITE_P(Routes, DoubleTapTest, ::testing::ValuesIn(kStoryRoutes),
                         [](const ::testing::TestParamInfo<StoryRoute>& route) {
                           return std::string(route.param.name);
                         });

}  // namespace
}  // namespace lumora::test
