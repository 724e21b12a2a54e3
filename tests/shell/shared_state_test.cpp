// What the menu resets of the game-wide state, and what it leaves for the rest of the run. Every
// value is first moved away from its start, as a long game would leave it.
#include "shell/shared_state.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora::test {
namespace {

template <class T>
struct Field {
  const char* name;
  T SharedState::*member;
};

using Flag = Field<bool>;
using Count = Field<int>;
using Total = Field<double>;
using Look = Field<std::string>;

// The story part: back at its start value after the menu.
constexpr Flag kResetFlags[] = {
    {"isMakeUpScreen", &SharedState::isMakeUpScreen},
    {"isFashionScreen", &SharedState::isFashionScreen},
    {"isPompom", &SharedState::isPompom},
    {"isValliane", &SharedState::isValliane},
    {"isBallooon", &SharedState::isBallooon},
    {"isHat", &SharedState::isHat},
    {"isUmbrella", &SharedState::isUmbrella},
    {"isFrame", &SharedState::isFrame},
    {"isDoll", &SharedState::isDoll},
    {"isBubble", &SharedState::isBubble},
    {"isWheel", &SharedState::isWheel},
    {"isAnimation", &SharedState::isAnimation},
    {"isHairStylist", &SharedState::isHairStylist},
    {"isUserStylist", &SharedState::isUserStylist},
    {"globalBack", &SharedState::globalBack},
    {"isGlobalLamp1", &SharedState::isGlobalLamp1},
    {"isGlobalLamp2", &SharedState::isGlobalLamp2},
    {"isGlobalLamp3", &SharedState::isGlobalLamp3},
    {"isGlobalHand", &SharedState::isGlobalHand},
    {"starFlag", &SharedState::starFlag},
};
constexpr Count kResetCounts[] = {
    {"bgCount", &SharedState::bgCount},     {"starCount", &SharedState::starCount},
    {"star", &SharedState::star},           {"star1", &SharedState::star1},
    {"star2", &SharedState::star2},         {"star3", &SharedState::star3},
    {"scoreGame", &SharedState::scoreGame},
};
constexpr Total kResetTotals[] = {
    {"totalScore1", &SharedState::totalScore1},
    {"totalScore2", &SharedState::totalScore2},
    {"totalScore3", &SharedState::totalScore3},
};
const Look kResetLooks[] = {
    {"babyHair", &SharedState::babyHair},
    {"hitHairArw", &SharedState::hitHairArw},
    {"babyFoundation", &SharedState::babyFoundation},
    {"babyFoundationL", &SharedState::babyFoundationL},
    {"babyFoundationR", &SharedState::babyFoundationR},
    {"babyLips", &SharedState::babyLips},
    {"eyeLiner", &SharedState::eyeLiner},
    {"eyeLashesh", &SharedState::eyeLashesh},
    {"babyDressColor", &SharedState::babyDressColor},
    {"babyFinalDressColor", &SharedState::babyFinalDressColor},
    {"babyTopDress", &SharedState::babyTopDress},
    {"babyHand", &SharedState::babyHand},
    {"babyLeg", &SharedState::babyLeg},
    {"babyShoes", &SharedState::babyShoes},
    {"isCamFlip", &SharedState::isCamFlip},
};

// The run's part: the menu leaves it as it was (the menu sets currentLevel itself).
constexpr Flag kKeptFlags[] = {
    {"Paused", &SharedState::Paused},
    {"pauseHome", &SharedState::pauseHome},
    {"gameIsActive", &SharedState::gameIsActive},
    {"musicOff", &SharedState::musicOff},
    {"soundOff", &SharedState::soundOff},
};
constexpr Count kKeptCounts[] = {
    {"currentLevel", &SharedState::currentLevel},
    {"lTime", &SharedState::lTime},
    {"barFrame", &SharedState::barFrame},
    {"taskupStar", &SharedState::taskupStar},
};

constexpr int kPlayedCount = 7;  // no field starts at this
constexpr double kPlayedTotal = 1234.5;
const std::string kPlayedLook = "played";

// Every story value starts false, 0 or "normal", and the menu puts it back there.
TEST(SharedStateTest, TheMenuResetsTheStoryAndKeepsTheRunsValues) {
  SharedState state;
  for (const Flag& f : kResetFlags) state.*f.member = true;
  for (const Flag& f : kKeptFlags) state.*f.member = true;
  for (const Count& c : kResetCounts) state.*c.member = kPlayedCount;
  for (const Count& c : kKeptCounts) state.*c.member = kPlayedCount;
  for (const Total& t : kResetTotals) state.*t.member = kPlayedTotal;
  for (const Look& l : kResetLooks) state.*l.member = kPlayedLook;

  state.resetScore();

  for (const Flag& f : kResetFlags) EXPECT_FALSE(state.*f.member) << f.name;
  for (const Count& c : kResetCounts) EXPECT_EQ(state.*c.member, 0) << c.name;
  for (const Total& t : kResetTotals) EXPECT_EQ(state.*t.member, 0) << t.name;
  for (const Look& l : kResetLooks) EXPECT_EQ(state.*l.member, "normal") << l.name;
  for (const Flag& f : kKeptFlags) EXPECT_TRUE(state.*f.member) << f.name;
  for (const Count& c : kKeptCounts) EXPECT_EQ(state.*c.member, kPlayedCount) << c.name;
}

}  // namespace
}  // namespace lumora::test
