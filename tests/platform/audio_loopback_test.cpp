// The audio device heard through a loopback output: levels, limiter, loops, streams, stops.
#include <cmath>
#include <fstream>
#include <iterator>

#include "audio_fixture.h"

namespace lumora::test {
namespace {

constexpr double kQuiet = 0.05;       // four times louder is still far below full scale
constexpr double kLoud = 0.5;         // four times louder would be 2.0, past full scale
constexpr double kSine = 0.70710678;  // RMS of a sine of peak 1

class AudioLoopbackTest : public LoopbackTest {};

struct LevelCase {
  const char* name;
  bool music;
  int channels = 1;
};

class AudioLevelTest : public LoopbackTest, public ::testing::WithParamInterface<LevelCase> {};

// Each gain is heard at that gain: 0.24 quieter, 4 louder, for decoded effects and streamed
// tracks alike.
TEST_P(AudioLevelTest, RenderedLevelFollowsGain) {
  folder.add("tone", {.seconds = 1, .amplitude = kQuiet, .channels = GetParam().channels});
  open();
  const bool music = GetParam().music;
  const double unit = rms(between(playAndRender("tone", music, 1, 0.9), 0.2, 0.8));
  if (GetParam().channels == 2) {
    EXPECT_NEAR(unit, kQuiet * kSine, kQuiet * kSine * 0.03);  // straight to the speakers
  } else {
    // A centred mono sound reaches each side at a share of its level (about 0.6 in OpenAL's
    // stereo panning), never at more than all of it.
    EXPECT_GT(unit, kQuiet * kSine * 0.5);
    EXPECT_LT(unit, kQuiet * kSine * 1.05);
  }
  for (const double gain : {0.24, 4.0}) {
    const double level = rms(between(playAndRender("tone", music, gain, 0.9), 0.2, 0.8));
    EXPECT_NEAR(level / unit, gain, gain * 0.03) << "gain " << gain;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AudioLevelTest,
                         ::testing::Values(LevelCase{"Effect", false}, LevelCase{"Track", true},
                                           LevelCase{"StereoTrack", true, 2}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Gain 4 on a loud sound would go past full scale: the limiter turns it down instead of
// clipping, and it is still louder than gain 1.
TEST_F(AudioLoopbackTest, LimiterKeepsLoudGainBelowFullScaleButLouder) {
  folder.add("loud", {.seconds = 1, .amplitude = kLoud});
  open();
  const std::vector<float> unit = playAndRender("loud", false, 1, 0.9);
  const std::vector<float> boosted = playAndRender("loud", false, 4, 0.9);
  EXPECT_LE(peak(boosted), 1.0);
  EXPECT_GT(rms(between(boosted, 0.2, 0.8)), 1.3 * rms(between(unit, 0.2, 0.8)));
}

// Repeats follow one another with no gap and then the sound ends, for an effect queued pass
// after pass and for a track decoded from its file again.
TEST_P(AudioLevelTest, RepeatsPlayWithoutGapThenEnd) {
  folder.add("tone", {.seconds = 0.5, .amplitude = kQuiet, .channels = GetParam().channels});
  open();
  const auto channel = audio->play(audio->sound("tone", GetParam().music), 1, 0, 2);
  ASSERT_NE(channel, nullptr);
  const std::vector<float> out = render(1.8);
  const std::vector<double> windows = windowRms(between(out, 0.05, 1.45), kRate / 100);
  const double steady = rms(between(out, 0.1, 0.4));
  for (std::size_t i = 0; i < windows.size(); ++i) {
    ASSERT_GT(windows[i], 0.7 * steady) << "a gap at " << 50 + i * 10 << " ms";
  }
  EXPECT_LT(peak(between(out, 1.55, 1.8)), 1e-4);
  audio->settle();
  EXPECT_FALSE(channel->playing());
  EXPECT_NEAR(channel->position(), 1500, 15);
}

// An output that mixes more at once than is queued ahead runs the sound dry; the loop then goes
// on from where it was rather than falling silent.
TEST_P(AudioLevelTest, LoopRecoversAfterRunningDry) {
  folder.add("tone", {.seconds = 0.2, .amplitude = kQuiet, .channels = GetParam().channels});
  open();
  audio->sound("tone", GetParam().music);
  audio->settle();
  const auto channel = audio->play(audio->sound("tone", GetParam().music), 1, 0, 9999);
  render(0.1);
  std::vector<float> gulp(std::size_t{2} * kRate *
                          2);  // two seconds in one go: far more than queued ahead
  audio->render(gulp);
  EXPECT_LT(peak(std::span(gulp).last(kRate / 10)), 1e-4) << "it did run dry";
  EXPECT_GT(rms(between(render(0.5), 0.1, 0.5)), kQuiet * kSine * 0.5);
  EXPECT_TRUE(channel->playing());
}

// A channel's position counts what has been heard, so it stays 0 until the output mixes.
TEST_F(AudioLoopbackTest, PositionCountsRenderedTime) {
  folder.add("tone", {.seconds = 1});
  open();
  audio->sound("tone", false);
  audio->settle();
  const auto effect = audio->play(audio->sound("tone", false), 1, 0, 0);
  const auto track = audio->play(audio->sound("tone", true), 1, 0, 0);
  audio->settle();
  EXPECT_EQ(effect->position(), 0);
  EXPECT_EQ(track->position(), 0);
  render(0.3);
  EXPECT_NEAR(effect->position(), 300, 25);
  EXPECT_NEAR(track->position(), 300, 25);
  EXPECT_TRUE(effect->playing());
  EXPECT_TRUE(track->playing());
}

TEST_F(AudioLoopbackTest, StopVolumeAndStopAllAct) {
  folder.add("tone", {.seconds = 2, .amplitude = kQuiet});
  open();
  audio->sound("tone", false);
  audio->settle();
  const auto effect = audio->play(audio->sound("tone", false), 1, 0, 0);
  const double unit = rms(between(render(0.3), 0.1, 0.3));
  effect->setVolume(2);
  EXPECT_NEAR(rms(between(render(0.3), 0.1, 0.3)) / unit, 2, 0.06);
  effect->stop();
  EXPECT_FALSE(effect->playing());
  const double stoppedAt = effect->position();
  EXPECT_LT(peak(between(render(0.2), 0.05, 0.2)), 1e-4);
  EXPECT_EQ(effect->position(), stoppedAt);

  const auto again = audio->play(audio->sound("tone", false), 1, 0, 0);
  const auto track = audio->play(audio->sound("tone", true), 1, 0, 0);
  render(0.2);
  audio->stopAll();
  EXPECT_FALSE(again->playing());
  EXPECT_FALSE(track->playing());
  EXPECT_LT(peak(between(render(0.2), 0.05, 0.2)), 1e-4);
}

// Two tracks may play at once (one leaving, one coming); a third stops the oldest.
TEST_F(AudioLoopbackTest, AThirdTrackStopsTheOldest) {
  folder.add("tone", {.seconds = 1});
  open();
  const auto track = audio->sound("tone", true);
  const auto first = audio->play(track, 1, 0, 9999);
  const auto second = audio->play(track, 1, 0, 9999);
  render(0.1);
  EXPECT_TRUE(first->playing());
  const auto third = audio->play(track, 1, 0, 9999);
  render(0.1);
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(second->playing());
  EXPECT_TRUE(third->playing());
}

// The game plays on in silence: files that are missing, are no Ogg, or break off part-way.
TEST_F(AudioLoopbackTest, UnplayableFilesAreSilent) {
  folder.addRaw("text", "not a sound at all");
  folder.addRaw("garbage", std::string("OggS") + std::string(4000, '\x5a'));
  folder.add("whole", {.seconds = 4, .amplitude = kQuiet});
  {
    // Broken off in the middle of its last page, as a download that stopped short.
    std::ifstream in(folder.path() / "whole.ogg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::size_t lastPage = bytes.rfind("OggS");
    ASSERT_GT(lastPage, 0U);
    folder.addRaw("cut", bytes.substr(0, lastPage + (bytes.size() - lastPage) / 2));
  }
  open();
  for (const bool music : {false, true}) {
    EXPECT_EQ(audio->sound("missing", music), nullptr);
    EXPECT_EQ(audio->sound("text", music), nullptr);
    EXPECT_EQ(audio->sound("../whole", music), nullptr);
    EXPECT_EQ(audio->play(nullptr, 1, 0, 0), nullptr);
  }
  audio->sound("garbage", false);
  audio->settle();
  EXPECT_EQ(audio->play(audio->sound("garbage", false), 1, 0, 0), nullptr);
  const auto broken = audio->play(audio->sound("garbage", true), 1, 0, 9999);
  EXPECT_LT(peak(render(0.2)), 1e-4);
  if (broken) {
    EXPECT_FALSE(broken->playing());
  }

  // A file cut short plays what it holds, for an effect and for a track.
  for (const bool music : {false, true}) {
    const std::vector<float> out = playAndRender("cut", music, 1, 4);
    EXPECT_GT(rms(between(out, 0.1, 1.0)), kQuiet * kSine * 0.5) << music;
    EXPECT_LT(peak(between(out, 3.5, 4.0)), 1e-4) << music;
  }
}

TEST(AudioDeviceTest, NoSoundCardMeansSilenceEverywhere) {
  SoundFolder folder;
  folder.add("tone", {.seconds = 0.1});
  const auto audio = OpenAlAudio::open(folder.path(), "no such sound card");
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->audible());
  EXPECT_EQ(audio->sound("tone", false), nullptr);
  EXPECT_EQ(audio->play(audio->sound("tone", true), 1, 0, 0), nullptr);
  audio->stopAll();
  std::vector<float> out(64, 1.0F);
  audio->render(out);
  EXPECT_EQ(peak(out), 0);
}

// Channels may outlive the device: they are silent then and still answer.
TEST(AudioDeviceTest, ChannelsOutliveTheDevice) {
  SoundFolder folder;
  folder.add("tone", {.seconds = 1});
  auto audio = OpenAlAudio::openLoopback(folder.path(), kLoopbackRate);
  ASSERT_TRUE(audio && audio->audible());
  const auto sound = audio->sound("tone", false);
  audio->settle();
  const auto channel = audio->play(sound, 1, 0, 0);
  ASSERT_NE(channel, nullptr);
  audio.reset();
  EXPECT_FALSE(channel->playing());
  channel->setVolume(1);
  channel->stop();
  EXPECT_EQ(channel->position(), 0);
}

}  // namespace
}  // namespace lumora::test
