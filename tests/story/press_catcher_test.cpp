// Every room opens with its press catcher aside: nothing is carried yet, so a press on what the
// room shows reaches it from the room's first moment, before its first tick.
#include <string>

#include "story/story_play.h"

namespace lumora::test {
namespace {

class PressCatcherTest : public StoryPlay {};

TEST_F(PressCatcherTest, NoRoomOpensWithItsPressCatcherTakingPresses) {
  startApp(kStoryRoutes[0]);
  startTheGame();
  ASSERT_FALSE(HasFatalFailure());
  state().isPompom = true;  // the photo shoot runs with a prop in Zorie's hands
  for (int level = 1; level <= 14; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    startLevel(level);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(room()->part("soundPannel").mouseEnabled());
  }
}

}  // namespace
}  // namespace lumora::test
