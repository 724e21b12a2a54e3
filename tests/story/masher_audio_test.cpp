// The masher's own sound check: a looping effect is charged to the room shown when it started,
// and only a loop that sounds on after that room is gone counts as outliving it.
#include <gtest/gtest.h>

#include "display/bitmap_data.h"
#include "display/leaves.h"
#include "story/masher_audio.h"

namespace lumora::test {
namespace {

constexpr int kRepeatsOfALoop = 9999;

struct Case {
  const char* name;
  const char* asset;
  int repeats;
  bool stopped;
  bool outlives;
};

class MashAudioTest : public ::testing::TestWithParam<Case> {};

TEST_P(MashAudioTest, OnlyALiveLoopOfAGoneRoomOutlivesIt) {
  const Case& c = GetParam();
  MashAudio audio;
  auto room = std::make_shared<Bitmap>(std::make_shared<BitmapData>(1, 1));
  audio.setRoomShown([&room]() -> MashAudio::Room {
    if (!room) return {};
    return {room, 3, false};
  });
  auto channel = audio.play(audio.sound(c.asset, false), 1, 0, c.repeats);
  ASSERT_NE(channel, nullptr);
  audio.advance(40);
  EXPECT_EQ(audio.outlivedLoop(room.get()), "") << "the room is still shown";

  if (c.stopped) channel->stop();
  room.reset();  // the host dropped the room
  audio.advance(40);
  EXPECT_EQ(!audio.outlivedLoop(nullptr).empty(), c.outlives) << audio.outlivedLoop(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, MashAudioTest,
    ::testing::Values(Case{"LoopLeftSounding", "CrySound_Lumora", kRepeatsOfALoop, false, true},
                      Case{"LoopStopped", "CrySound_Lumora", kRepeatsOfALoop, true, false},
                      Case{"OneShot", "ClickSound_Lumora", 0, false, false},
                      Case{"Track", "IngameSound3_Lumora", kRepeatsOfALoop, false, false}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace lumora::test
