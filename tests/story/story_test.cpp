// The whole story by pointer alone, from the start animation to the win screen, on all four
// routes (either door first, either stylist), two on each canvas, and once more at a child's
// pace: two seconds before every action that the game waits for, with the second chapter's
// clock still running when its panel comes. Each route checks what the chapters' panels showed
// against the shared state and the win screen, the look that the photo shoot shows, and the
// screen views.
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "story/story_play.h"

namespace lumora::test {
namespace {

constexpr int kPoints = 100;  // every right action of the story
// Right actions: home's nine wishes; in the hall the call, the designer, each door and drop and
// the stylist choice; the hair room (the stylist's twelve, or own styling's 29), the corner's two
// and the make-up room's six; the fashion branch's 26.
constexpr int kHomeActions = 9;
constexpr int kHallActions = 2 + 2 * 2 + 1;
constexpr int kMakeUpActions = 2 + 6;
constexpr int kFashionActions = 26;
constexpr int kStylistActions = 12;
constexpr int kOwnStylingActions = 29;

class StoryTest : public StoryPlay, public ::testing::WithParamInterface<StoryRoute> {};

TEST_P(StoryTest, TheStoryPlaysFromTheStartAnimationToTheWinScreen) {
  const StoryRoute& r = GetParam();
  startApp(r);
  EXPECT_EQ(game().runtime.stage().visibleRect().height, r.tall ? 600 : 480);
  startTheGame();
  ASSERT_EQ(modules_.files, std::vector<std::string>{"Lumora.so"});
  playStory(r);
  ASSERT_FALSE(HasFatalFailure());

  // Each chapter's points, and its panel's bonus and stars in the shared state.
  const int hair = r.stylist ? kStylistActions : kOwnStylingActions;
  const int chapterActions[] = {kHomeActions,
                                kHallActions + hair + kMakeUpActions + kFashionActions, 0};
  double sum = 0;
  int stars = 0;
  for (int c = 0; c < 3; ++c) {
    const ChapterSeen& seen = chapters_[c];
    SCOPED_TRACE("chapter " + std::to_string(c + 1));
    if (chapterActions[c] > 0) {
      EXPECT_EQ(seen.points, chapterActions[c] * kPoints);
    }
    EXPECT_DOUBLE_EQ(seen.total, seen.points + seen.bonus);
    EXPECT_EQ(seen.stars, seen.starsForClock);
    EXPECT_EQ(seen.panelStars, seen.stars);
    sum += seen.total;
    stars += seen.stars;
    std::cout << r.name << ", chapter " << c + 1 << ": " << seen.points << " points, " << seen.bonus
              << " bonus, " << seen.secondsLeft << " s on the clock, " << seen.stars << " stars\n";
  }
  EXPECT_EQ(winScore_, std::to_string(static_cast<long long>(sum)));
  EXPECT_EQ(winStars_, (stars + 2) / 3);

  // Zorie as the photo shoot shows her: every choice of the second chapter, and her prop. The
  // shoot shows her from the front only: no hair from behind, no legs in profile.
  const auto one = [](const std::string& label) { return std::set<std::string>{label}; };
  const std::map<std::string, std::set<std::string>> look{
      {"ZorieHairLook", one("styleHair")},
      {"ZorieHairLook2", {}},
      {"ZorieCheekLook", one(MakeupRoomSteps::shade(kFoundation, r.shade))},
      {"ZorieLashesLook", one(MakeupRoomSteps::shade(kEyeLashes, r.shade))},
      {"ZorieEyeLinerLook", one(MakeupRoomSteps::shade(kEyeLiner, r.shade))},
      {"ZorieLipsLook", one(MakeupRoomSteps::shade(kLipstick, r.shade))},
      {"newdress_112", one(r.colour)},
      {"ZRdressnew_200", one("finalDress")},
      {"ZRdresscopy_284", one("finalDress")},
      {"ZRarm1copy2_199", one("finalHandD")},
      {"zorlegcopy_193", one("finalPantD")},
      {"zorleg_283", {}},
      {"shoseees_198", one("finalShoes")}};
  EXPECT_EQ(look_, look);
  EXPECT_EQ(pose_, studioProp(r.prop).shootRest);

  EXPECT_EQ(views(), (std::vector<std::string>{"Lumora", "Lumora2", "Lumora14", "LumoraGameWin"}));
  if (r.paced) {
    EXPECT_GT(chapters_[1].secondsLeft, 0) << "the second chapter's clock ran out";
    std::cout << r.name << ": " << chapters_[1].secondsLeft << " of " << kChapterSeconds
              << " s left on the second chapter's clock\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, StoryTest, ::testing::ValuesIn(kStoryRoutes),
                         [](const ::testing::TestParamInfo<StoryRoute>& route) {
                           return std::string(route.param.name);
                         });

}  // namespace
}  // namespace lumora::test
