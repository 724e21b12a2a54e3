// The sound controller against a recording device: the table, the play and stop rules of tracks
// and effects, the two masters, and requests it cannot serve.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/openal_audio.h"
#include "shell/audio/sound_controller.h"
#include "support/fake_audio.h"

namespace lumora::test {
namespace {

using C = SoundController_Lumora;

// One expected table entry. The id comes from the controller's constant and the value is the same
// number as a literal, so renumbering a constant fails the test even if the game's table moves
// along with it.
struct Row {
  int id;
  int value;
  const char* asset;
  // The factor applied to the master volume. It is not limited to 1: an effect with gain 4 at a
  // master of 60 % plays at 2.4.
  double gain;
  bool loop;
};

// Written out apart from the game's own table, so that a slip in either shows.
constexpr Row kTracks[] = {
    {C::MUSIC_WELCOME, 0, "WelcomeSound_Lumora", 0.6, true},
    {C::MUSIC_INGAME1, 1, "IngameSound1_Lumora", 0.6, true},
    {C::MUSIC_INGAME3, 2, "IngameSound3_Lumora", 0.6, true},
    {C::MUSIC_YOUWIN, 3, "WinSound_Lumora", 0.6, true},
    {C::MUSIC_GAMEOVER, 4, "LoseSound_Lumora", 0.6, true},
    {C::MUSIC_INGAME5, 5, "IngameSound5_Lumora", 0.6, true},
    {C::MUSIC_INGAME7, 6, "IngameSound7_Lumora", 0.6, true},
    {C::MUSIC_INGAME8, 7, "IngameSound8_Lumora", 0.6, true},
    {C::MUSIC_INGAME2, 8, "IngameSound2_Lumora", 0.6, true},
    {C::MUSIC_INGAME13, 9, "IngameSound13_Lumora", 0.6, true},
};

// Rows must stay in id order from 0 to 75 without gaps, because the construction test matches row
// i with request 10 + i. The loop column, not the constant's name, decides repetition:
// SOUND_SCISSORLOOP is a one-shot. Ids may share an asset, as SOUND_VIOLINE and SOUND_VIOLINELOOP
// do, and then differ only in their loop flag.
constexpr Row kEffects[] = {
    {C::SOUND_WATCH, 0, "WatchSound_Lumora", 2, false},
    {C::SOUND_TENSED, 1, "TensedSound_Lumora", 2, false},
    {C::SOUND_CRY, 2, "CrySound_Lumora", 2, true},
    {C::SOUND_CLAP, 3, "ClapSound_Lumora", 1, true},
    {C::SOUND_LAUGH, 4, "LaughSound_Lumora", 1, true},
    {C::SOUND_SOB, 5, "sobbingSound_Lumora", 2, true},
    {C::SOUND_CLICK, 6, "ClickSound_Lumora", 2, false},
    {C::SOUND_DROP, 7, "DropSound_Lumora", 1, false},
    {C::SOUND_LEVELUP, 8, "LevelUp_Lumora", 0.5, false},
    {C::SOUND_MOUSEOVER, 9, "MouseOver_Lumora", 2, false},
    {C::SOUND_SELECTION, 10, "SelectionSound_Lumora", 4, false},
    {C::SOUND_STARSOUND1, 11, "StarSound1_Lumora", 4, false},
    {C::SOUND_STARSOUND2, 12, "StarSound1_Lumora", 4, false},
    {C::SOUND_STARSOUND3, 13, "StarSound1_Lumora", 4, false},
    {C::SOUND_ZORIETALK, 14, "ZorieTalk_Lumora", 1, true},
    {C::SOUND_BALL1, 15, "BallCaughtOne_Lumora", 1, false},
    {C::SOUND_BALL2, 16, "BallCaughtTwo_Lumora", 1, false},
    {C::SOUND_MOBILERING, 17, "MobileRing_Lumora", 1, true},
    {C::SOUND_REMOTEKEY, 18, "RemoteKeyPress_Lumora", 0.7, false},
    {C::SOUND_SWITCHONOFF, 19, "SwitchOnOff_Lumora", 2, false},
    {C::SOUND_FROGTV, 20, "FrogTv_Lumora", 0.5, false},
    {C::SOUND_RABBITJUMP, 21, "JumpSound_Lumora", 1.5, false},
    {C::SOUND_HIZORIE, 22, "hiSound_Lumora", 1, false},
    {C::SOUND_APPEAR, 23, "AppearSound_Lumora", 2, false},
    {C::SOUND_ZORIEOK, 24, "ZorieOk_Lumora", 1, false},
    {C::SOUND_DOOROPEN, 25, "DoorOpen_Lumora", 0.7, false},
    {C::SOUND_SELPOPUP, 26, "ConversationPopUp_Lumora", 1, false},
    {C::SOUND_SELSCREENBTN, 27, "ObjectSelectedTwo_Lumora", 1, false},
    {C::SOUND_SPARYDES, 28, "HairSprayDes_Lumora", 1, false},
    {C::SOUND_SCISSORDES, 29, "ScissorDes_Lumora", 1, true},
    {C::SOUND_SPARYLONG, 30, "HairSprayLong_Lumora", 1, false},
    {C::SOUND_SMOKE, 31, "Smoke_Lumora", 1, false},
    {C::SOUND_ACTIVITYCOM, 32, "ActivityCompleted_Lumora", 1, false},
    {C::SOUND_SWISHHAND, 33, "SwishFrHand_Lumora", 2, false},
    {C::SOUND_HURRAY, 34, "ZorieHurray_Lumora", 1, false},
    {C::SOUND_HIGHLIGHETDLOOP, 35, "HighlightSoundLoop_Lumora", 1, false},
    {C::SOUND_BTNSELECTION, 36, "ButtonSelection_Lumora", 1, false},
    {C::SOUND_SHAKING, 37, "ShakeObj_Lumora", 2, true},
    {C::SOUND_DRINKWATER, 38, "WaterDrinkSound_Lumora", 1, true},
    {C::SOUND_THANKYOU, 39, "ThanksSound_Lumora", 1, false},
    {C::SOUND_EATING, 40, "EatSound_Lumora", 1, false},
    {C::SOUND_SHOCKING, 41, "ShockSound_Lumora", 1, false},
    {C::SOUND_SCISSORLOOP, 42, "ScissorLoopOne_Lumora", 1, false},
    {C::SOUND_STITCHING, 43, "StitchOne_Lumora", 1, false},
    {C::SOUND_APPEARBIG, 44, "AppearTwoStep3_Lumora", 1, false},
    {C::SOUND_DISAPPEARBIG, 45, "DisappearTwoStep3_Lumora", 1, false},
    {C::SOUND_LADYLAUGH, 46, "LadyLaugh_Lumora", 1, false},
    {C::SOUND_NOSAY, 47, "NoSound_Lumora", 1, false},
    {C::SOUND_ZORIEWRONG, 48, "ZorieWrong_Lumora", 1, false},
    {C::SOUND_APPEARONE, 49, "AppearOne_Lumora", 1, false},
    {C::SOUND_CAMSOUND, 50, "PhotoSound_Lumora", 1, false},
    {C::SOUND_GOOD, 51, "ZorieGood_Lumora", 1, false},
    {C::SOUND_WOW, 52, "WowSound_Lumora", 1, false},
    {C::SOUND_GOODWORK, 53, "ZorieGoodWork_Lumora", 1, false},
    {C::SOUND_NICE, 54, "ZorieNice_Lumora", 1, false},
    {C::SOUND_PHOTOK, 55, "PhotographerOk_Lumora", 1, false},
    {C::SOUND_HAIRSTLISTOK, 56, "HairstylistOk_Lumora", 1, false},
    {C::SOUND_ZORIEWOWOTALK, 57, "ZorieWowNIcehairstyle_Lumora", 1, false},
    {C::SOUND_UNCLEHI, 58, "UncleHi_Lumora", 1, false},
    {C::SOUND_LADYHI, 59, "LadyHi_Lumora", 1, false},
    {C::SOUND_CANUHELPTALK, 60, "ZorieCanHelp_Lumora", 1, false},
    {C::SOUND_HAIRTALK, 61, "MakeNiceHair_Lumora", 1, false},
    {C::SOUND_RETRY, 62, "WrongSound_Lumora", 1, false},
    {C::SOUND_SUPERB, 63, "ZorieSuperb_Lumora", 1, false},
    {C::SOUND_SUPRISEONE, 64, "ZorieSurprisedOne_Lumora", 1, false},
    {C::SOUND_TRUMPET, 65, "TrumpetLoopOne_Lumora", 1, false},
    {C::SOUND_ZORIENEWLAUGH, 66, "ZorielaughingNew_Lumora", 1, false},
    {C::SOUND_TOYSQ, 67, "ToySqueak_Lumora", 1, false},
    {C::SOUND_ZORIESEVEN, 68, "ZorieExpressioneSeven_Lumora", 1, false},
    {C::SOUND_BUBBLELOOP, 69, "Bubbles_Lumora", 1, true},
    {C::SOUND_VIOLINE, 70, "ViolinLoopOne_Lumora", 1.5, false},
    {C::SOUND_PHOTOTALK, 71, "TalkAbtPhot_Lumora", 1.5, false},
    {C::SOUND_BALLOONBLAST, 72, "BalloonSound_Lumora", 1, false},
    {C::SOUND_VIOLINELOOP, 73, "ViolinLoopOne_Lumora", 1.5, true},
    {C::SOUND_SURE, 74, "ZorieSure_Lumora", 1, false},
    {C::SOUND_COINS, 75, "RaysAppear_Lumora", 1, false},
};

// Googletest builds a new fixture for each test, so every test starts with no channels, no current
// track or effect, and both masters at their initial 60 %.
class SoundControllerTest : public ::testing::Test {
 protected:
  // Needs at least one channel to have been made, as back() on an empty vector is undefined.
  // Stopped channels stay in the list, so this is the last one started, whether or not it still
  // plays.
  std::shared_ptr<FakeChannel> newest() const { return audio.channels.back(); }
  // The one channel of `asset` that plays; a stand-in that matches nothing if there is none.
  std::shared_ptr<FakeChannel> only(const std::string& asset) const {
    const auto playing = audio.playingOf(asset);
    // A non-fatal check: the failure is recorded and the function still has to return something
    // its caller can dereference.
    EXPECT_EQ(playing.size(), 1U) << asset;
    if (playing.empty()) {
      auto none = std::make_shared<FakeChannel>("none", -1, 0, -1);
      // Callers compare the position with 0 or 3000, so -1 fails their check as well instead of
      // crashing the run.
      none->positionMs = -1;
      return none;
    }
    return playing.front();
  }

  // Must be declared before the controller. Members are built in declaration order and destroyed
  // in reverse, so the device exists when the controller asks it for assets and outlives the
  // controller.
  RecordingAudio audio;
  C controller{audio};
};

TEST_F(SoundControllerTest, EveryIdPlaysItsAssetAtItsGainAndLoopFlag) {
  // Raising both masters from their initial 60 % to 100 % makes the recorded volume equal the bare
  // gain. Without this a track would show 0.6 * 0.6 = 0.36.
  controller.setMusicVolume(100);
  controller.setSoundVolume(100);
  // A fatal assertion returns from the enclosing function, which here is the lambda. It guards
  // newest() against an empty list, while the loops below carry on with the next row.
  const auto check = [&](const Row& row, const char* kind) {
    SCOPED_TRACE(std::string(kind) + " " + row.asset);
    EXPECT_EQ(row.id, row.value);
    ASSERT_FALSE(audio.channels.empty());
    EXPECT_EQ(newest()->asset, row.asset);
    EXPECT_DOUBLE_EQ(newest()->volume, row.gain);  // master 100 %: the gain itself
    EXPECT_EQ(newest()->pan, 0);
    EXPECT_EQ(newest()->repeats, row.loop ? CustomSound::kLoopRepeats : 0);
  };
  // Checking straight after each request matters: newest() is the channel of this row only until
  // the next row starts.
  for (const Row& row : kTracks) {
    controller.playMusic(row.id);
    check(row, "track");
  }
  for (const Row& row : kEffects) {
    controller.playSound(row.id);
    check(row, "effect");
  }
  // 10 tracks and 76 effects give 86 channels, so each request made exactly one, including those
  // for ids that share an asset.
  EXPECT_EQ(audio.channels.size(), std::size(kTracks) + std::size(kEffects));
}

TEST_F(SoundControllerTest, AssetsAreAskedForOnceEachAtConstructionByKind) {
  // 10 tracks plus 76 effects. It is fatal because the loops below index requests up to 85.
  ASSERT_EQ(audio.requests.size(), 86U);
  std::set<std::string> names;
  // Tracks first, the win and lose tracks swapped; then the effects in id order.
  const int trackOrder[] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9};
  // The array holds row numbers of kTracks: request 3 must be row 4, the lose track, and request 4
  // must be row 3, the win track.
  for (std::size_t i = 0; i < std::size(trackOrder); ++i) {
    EXPECT_EQ(audio.requests[i].asset, kTracks[trackOrder[i]].asset);
    EXPECT_TRUE(audio.requests[i].music);
  }
  for (std::size_t i = 0; i < std::size(kEffects); ++i) {
    // The ten track requests come first, so effect i sits at 10 + i; SOUND_CLICK, id 6, is request
    // 16.
    EXPECT_EQ(audio.requests[10 + i].asset, kEffects[i].asset);
    EXPECT_FALSE(audio.requests[10 + i].music);
  }
  for (const auto& request : audio.requests) names.insert(request.asset);
  EXPECT_EQ(names.size(), 83U);  // three star sounds share one asset, two violins another
  // Construction only asks for assets. Nothing sounds yet, and -1 stands for "nothing requested so
  // far" in both indexes.
  EXPECT_TRUE(audio.channels.empty());
  EXPECT_EQ(controller.currentMusicIndex(), -1);
  EXPECT_EQ(controller.currentSoundIndex(), -1);
}

TEST_F(SoundControllerTest, AskingForTheCurrentTrackAgainDoesNotRestartIt) {
  controller.playMusic(C::MUSIC_INGAME2);
  // Moving the position off zero makes a restart visible: a second playback would read 0 instead
  // of 3000.
  audio.advance(3000);
  controller.playMusic(C::MUSIC_INGAME2);
  EXPECT_EQ(audio.channelsOf("IngameSound2_Lumora").size(), 1U);
  EXPECT_EQ(only("IngameSound2_Lumora")->positionMs, 3000);
}

TEST_F(SoundControllerTest, AStoppedTrackStartsFromItsBeginning) {
  controller.playMusic(C::MUSIC_INGAME5);
  audio.advance(2000);
  controller.stopAllMusics();
  EXPECT_EQ(audio.playingCount(), 0U);
  // The same id as before, yet it starts again, because the rule that leaves a current track alone
  // applies only while that track is playing. The stopped channel stays on record, hence two
  // channels of which one plays.
  controller.playMusic(C::MUSIC_INGAME5);
  EXPECT_EQ(audio.channelsOf("IngameSound5_Lumora").size(), 2U);
  EXPECT_EQ(only("IngameSound5_Lumora")->positionMs, 0);
}

TEST_F(SoundControllerTest, AnotherTrackReplacesTheCurrentOne) {
  controller.playMusic(C::MUSIC_INGAME1);
  audio.advance(1000);
  // The replaced track must be stopped, not just forgotten, otherwise two tracks would sound
  // together.
  controller.playMusic(C::MUSIC_YOUWIN);
  EXPECT_TRUE(audio.playingOf("IngameSound1_Lumora").empty());
  EXPECT_EQ(only("WinSound_Lumora")->positionMs, 0);
  EXPECT_EQ(controller.currentMusicIndex(), C::MUSIC_YOUWIN);
}

TEST_F(SoundControllerTest, StopMusicStopsTheCurrentTrackWhateverItNames) {
  controller.stopMusic();  // nothing current yet: nothing happens
  controller.stopCurrentMusic();
  controller.playMusic(C::MUSIC_INGAME1);
  // The argument names a different track from the one playing, and the playing one stops all the
  // same.
  controller.stopMusic(C::MUSIC_WELCOME);
  EXPECT_EQ(audio.playingCount(), 0U);
  EXPECT_EQ(controller.currentMusicIndex(), C::MUSIC_INGAME1);  // it still names the track
  // The index still equals this id, so comparing ids alone would wrongly treat the track as under
  // way. The second channel shows that whether it is actually playing counts too.
  controller.playMusic(C::MUSIC_INGAME1);
  EXPECT_EQ(audio.channelsOf("IngameSound1_Lumora").size(), 2U);
  EXPECT_EQ(audio.playingCount(), 1U);
}

TEST_F(SoundControllerTest, ATrackThatGetsNoChannelIsTriedTwiceAndAgainNextTime) {
  audio.refuseChannels = true;
  controller.playMusic(C::MUSIC_WELCOME);
  // Two attempts come from a single playMusic call: a refused start is retried once and then given
  // up.
  EXPECT_EQ(audio.playAttempts, 2);
  EXPECT_EQ(controller.currentMusicIndex(), C::MUSIC_WELCOME);
  audio.refuseChannels = false;
  // The failed start already made this the current track. It must still be tried again, or one
  // refusal would leave the menu silent until another track was chosen.
  controller.playMusic(C::MUSIC_WELCOME);
  EXPECT_EQ(audio.playingOf("WelcomeSound_Lumora").size(), 1U);
}

// One case of asking twice for the same effect. The asset is spelled out so that the test can find
// the channels, and the name becomes the suffix of the generated test.
struct Repeat {
  const char* name;
  int id;
  const char* asset;
  double playedMs;  // how far the first playback got before the second request
  // Sets the fake channel's ended flag, as when a sound runs out, which is kept apart from being
  // stopped by the controller.
  bool endedByItself;
  bool startsAgain;
};

class RepeatRequestTest : public SoundControllerTest,
                          public ::testing::WithParamInterface<Repeat> {};

// An effect asked for while it holds a channel: a loop under way goes on, anything else starts
// again from the beginning, and either way the id sounds once.
TEST_P(RepeatRequestTest, TheIdSoundsOnce) {
  const Repeat& r = GetParam();
  controller.playSound(r.id);
  audio.advance(r.playedMs);
  // This has to happen between the two requests, while the first channel is still the newest.
  if (r.endedByItself) newest()->ended = true;
  controller.playSound(r.id);
  const auto made = audio.channelsOf(r.asset);
  // Two channels mean that the effect was restarted and one that the first was left alone. The
  // check is fatal since front() and back() follow.
  ASSERT_EQ(made.size(), r.startsAgain ? 2U : 1U);
  EXPECT_EQ(made.back()->playing(), true);
  EXPECT_EQ(made.back()->positionMs, r.startsAgain ? 0 : r.playedMs);
  // Only a channel that was still playing has to be stopped by the controller; one that ran out by
  // itself needs no stop, so nothing is claimed about it.
  if (r.startsAgain && !r.endedByItself) {
    EXPECT_TRUE(made.front()->stopped);
  }
  EXPECT_EQ(audio.playingCount(), 1U);
}

// The first two cases differ only in position: a laugh at 800 ms goes on, while one at 0 ms counts
// as not yet under way and is started again. The last case has "loop" in its id, but its table row
// is a one-shot, so at 50 ms it restarts like a click.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatRequestTest,
    ::testing::Values(
        Repeat{"LoopUnderWay", C::SOUND_LAUGH, "LaughSound_Lumora", 800, false, false},
        Repeat{"LoopAtPositionZero", C::SOUND_LAUGH, "LaughSound_Lumora", 0, false, true},
        Repeat{"LoopThatEnded", C::SOUND_CRY, "CrySound_Lumora", 800, true, true},
        Repeat{"OneShotUnderWay", C::SOUND_CLICK, "ClickSound_Lumora", 50, false, true},
        Repeat{"OneShotAtPositionZero", C::SOUND_CLICK, "ClickSound_Lumora", 0, false, true},
        Repeat{"OneShotThatEnded", C::SOUND_CLICK, "ClickSound_Lumora", 900, true, true},
        Repeat{"LoopInNameOnly", C::SOUND_SCISSORLOOP, "ScissorLoopOne_Lumora", 50, false, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SoundControllerTest, IdsSharingAnAssetPlayAndStopApart) {
  controller.playSound(C::SOUND_STARSOUND1);
  controller.playSound(C::SOUND_STARSOUND2);
  controller.playSound(C::SOUND_STARSOUND3);
  // Channels are listed in the order they were started, so stars[1] belongs to SOUND_STARSOUND2.
  // Playback has to be tracked by id: tracked by asset, the second star would cut off the first
  // and stopping one would silence all three.
  const auto stars = audio.channelsOf("StarSound1_Lumora");
  ASSERT_EQ(stars.size(), 3U);
  controller.stopSound(C::SOUND_STARSOUND2);
  EXPECT_TRUE(stars[0]->playing());
  EXPECT_FALSE(stars[1]->playing());
  EXPECT_TRUE(stars[2]->playing());

  controller.playSound(C::SOUND_VIOLINE);
  controller.playSound(C::SOUND_VIOLINELOOP);
  // Both violins play at once from one asset, first the one-shot and then the loop, so the repeat
  // count must come from the id's row and not from the shared asset.
  const auto violins = audio.playingOf("ViolinLoopOne_Lumora");
  ASSERT_EQ(violins.size(), 2U);
  EXPECT_EQ(violins[0]->repeats, 0);
  EXPECT_EQ(violins[1]->repeats, CustomSound::kLoopRepeats);
}

TEST_F(SoundControllerTest, StopCurrentSoundStopsTheLastOneAskedFor) {
  controller.stopCurrentSound();  // nothing asked for yet
  controller.playSound(C::SOUND_SOB);
  // The click replaces the sob as the current effect without stopping it. Stopping the current
  // effect therefore leaves the sob loop sounding, and the index keeps naming the click.
  controller.playSound(C::SOUND_CLICK);
  controller.stopCurrentSound();
  EXPECT_EQ(controller.currentSoundIndex(), C::SOUND_CLICK);
  EXPECT_TRUE(audio.playingOf("ClickSound_Lumora").empty());
  EXPECT_EQ(audio.playingOf("sobbingSound_Lumora").size(), 1U);
}

TEST_F(SoundControllerTest, StopAllSoundEffectsLeavesTheTrackPlaying) {
  controller.playMusic(C::MUSIC_INGAME7);
  // A mix of loops and one-shots, so that a stop which reached only one kind would leave more than
  // the track playing.
  for (const int id : {C::SOUND_LAUGH, C::SOUND_CLICK, C::SOUND_BUBBLELOOP, C::SOUND_COINS}) {
    controller.playSound(id);
  }
  controller.stopAllSoundEffects();
  EXPECT_EQ(audio.playingCount(), 1U);
  EXPECT_EQ(audio.playingOf("IngameSound7_Lumora").size(), 1U);
  controller.playSound(C::SOUND_LAUGH);  // a stopped loop starts afresh
  EXPECT_EQ(only("LaughSound_Lumora")->positionMs, 0);
}

// One setter call and its result. The flag picks the music or the sound setter, set is the
// percentage passed in, and master is the fraction expected afterwards, so 40 becomes 0.4.
struct Master {
  bool music;
  int set;
  double master;
};

class MasterClampTest : public SoundControllerTest, public ::testing::WithParamInterface<Master> {};

TEST_P(MasterClampTest, MasterIsClampedAndReachesWhatPlays) {
  const Master& m = GetParam();
  // Both sounds start before the setter is called, so the new master has to reach channels that
  // are already playing and not just later starts.
  controller.playMusic(C::MUSIC_WELCOME);
  controller.playSound(C::SOUND_SELECTION);  // gain 4
  const auto track = audio.channelsOf("WelcomeSound_Lumora").back();
  const auto effect = audio.channelsOf("SelectionSound_Lumora").back();
  if (m.music) {
    controller.setMusicVolume(m.set);
    EXPECT_DOUBLE_EQ(controller.musicMaster(), m.master);
    // With a master of 40 the track goes to 0.4 * 0.6 = 0.24, while the effect stays at its
    // initial 0.6 * 4 = 2.4.
    EXPECT_DOUBLE_EQ(track->volume, m.master * 0.6);
    EXPECT_DOUBLE_EQ(effect->volume, 0.6 * 4);  // untouched
  } else {
    controller.setSoundVolume(m.set);
    EXPECT_DOUBLE_EQ(controller.soundMaster(), m.master);
    EXPECT_DOUBLE_EQ(effect->volume, m.master * 4);
    EXPECT_DOUBLE_EQ(track->volume, 0.6 * 0.6);  // untouched
  }
}

// Both setters raise -5 to 0, but only the music master is capped at 100 %: 150 gives 1.0 for
// music and 1.5 for effects, which puts the gain 4 effect at 6.
INSTANTIATE_TEST_SUITE_P(Cases, MasterClampTest,
                         ::testing::Values(Master{true, 150, 1.0}, Master{true, -5, 0},
                                           Master{true, 40, 0.4}, Master{false, -5, 0},
                                           Master{false, 150, 1.5}, Master{false, 80, 0.8}));

TEST_F(SoundControllerTest, ASoundStartsAtItsMasterTimesGainWithNoClamp) {
  controller.playSound(C::SOUND_LEVELUP);  // before any setter: masters at 60 %
  EXPECT_DOUBLE_EQ(newest()->volume, 0.6 * 0.5);
  controller.setSoundVolume(100);
  controller.playSound(C::SOUND_SELECTION);
  // The product is passed to the device as it is. A cap at 1 would make the loud effects sound the
  // same as those with gain 1.
  EXPECT_DOUBLE_EQ(newest()->volume, 4.0);
  controller.setSoundVolume(60);
  EXPECT_DOUBLE_EQ(newest()->volume, 2.4);
}

TEST_F(SoundControllerTest, AMasterAtZeroSilencesWithoutStopping) {
  controller.setSoundVolume(0);
  controller.playSound(C::SOUND_LAUGH);
  const auto laugh = only("LaughSound_Lumora");
  // At master 0 the channel is still made and runs silently. Skipping the start instead would
  // leave no loop to come back when the master is raised.
  EXPECT_EQ(laugh->volume, 0);
  audio.advance(500);
  controller.setSoundVolume(60);
  // The volume is read through the channel taken before the raise, so the same playback became
  // audible again: 0.6 * 1 = 0.6.
  EXPECT_DOUBLE_EQ(laugh->volume, 0.6);
  EXPECT_TRUE(laugh->playing());
}

TEST_F(SoundControllerTest, MusicMasterReachesOnlyTheCurrentTrack) {
  controller.playMusic(C::MUSIC_WELCOME);
  const auto menu = newest();
  controller.playMusic(C::MUSIC_INGAME1);
  const auto level = newest();
  controller.setMusicVolume(100);
  EXPECT_DOUBLE_EQ(level->volume, 0.6);
  // The menu track keeps the 0.36 it had when it was replaced; a setter does not reach back to
  // earlier tracks.
  EXPECT_DOUBLE_EQ(menu->volume, 0.6 * 0.6);  // stopped before the change
  controller.stopCurrentMusic();
  // The level track is still the current one by index but is stopped, so this change passes it by
  // and shows only in the next start.
  controller.setMusicVolume(0);
  EXPECT_DOUBLE_EQ(level->volume, 0.6);
  controller.playMusic(C::MUSIC_INGAME1);
  EXPECT_EQ(newest()->volume, 0);  // a start takes the master of that moment
}

// An id outside the tables does nothing at all, not even to what is current.
TEST_F(SoundControllerTest, IdsOutsideTheTablesDoNothing) {
  controller.playMusic(C::MUSIC_INGAME8);
  controller.playSound(C::SOUND_CLAP);
  // Each table is tried just outside its ends: -1 and 76 for the 76 effects, -1 and 10 for the ten
  // tracks. The large id would read far beyond a table if the range were not checked.
  const std::function<void()> calls[] = {
      [&] { controller.playSound(-1); }, [&] { controller.playSound(76); },
      [&] { controller.stopSound(-1); }, [&] { controller.stopSound(76); },
      [&] { controller.playMusic(-1); }, [&] { controller.playMusic(10); },
      [&] { controller.stopMusic(99); }, [&] { controller.playSound(1000000); },
  };
  for (const auto& call : calls) call();
  // Still only the track and the clap, so no call with a bad id made a channel. The clap, a loop,
  // also shows that stopSound with a bad id stopped nothing.
  EXPECT_EQ(audio.channels.size(), 2U);
  EXPECT_EQ(audio.playingCount(), 1U);  // stopMusic stops the current track, whatever it names
  EXPECT_EQ(controller.currentMusicIndex(), C::MUSIC_INGAME8);
  EXPECT_EQ(controller.currentSoundIndex(), C::SOUND_CLAP);
  EXPECT_EQ(audio.playingOf("ClapSound_Lumora").size(), 1U);
}

TEST_F(SoundControllerTest, MissingFilesAreSilentAndTheRestPlays) {
  RecordingAudio sparse;
  // Has to be set before the controller is built, because assets are requested in its constructor.
  // That is also why this test needs its own device and cannot use the fixture's.
  sparse.missing = {"LaughSound_Lumora", "WelcomeSound_Lumora"};
  C partial(sparse);
  partial.playMusic(C::MUSIC_WELCOME);
  partial.playSound(C::SOUND_LAUGH);
  // Asking twice covers the repeat path, where no channel from the first request exists to be
  // examined or stopped.
  partial.playSound(C::SOUND_LAUGH);
  EXPECT_TRUE(sparse.channels.empty());
  // The index records what was asked for, even if nothing could sound.
  EXPECT_EQ(partial.currentMusicIndex(), C::MUSIC_WELCOME);
  EXPECT_EQ(partial.currentSoundIndex(), C::SOUND_LAUGH);
  partial.playMusic(C::MUSIC_INGAME1);
  partial.playSound(C::SOUND_CLICK);
  EXPECT_EQ(sparse.playingCount(), 2U);
}

// The real device over a folder with no sound files, as before the recordings exist: every
// request is silent and the game goes on.
TEST(SoundControllerOnDeviceTest, AnEmptySoundFolderIsSilent) {
  // The process id in the name keeps test runs going on at the same time from sharing, or
  // deleting, each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("lumora-no-sound-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  {
    // A loopback device renders into memory on request, so the output can be inspected without any
    // sound hardware.
    const auto audio = OpenAlAudio::openLoopback(folder, 44100);
    ASSERT_NE(audio, nullptr);
    // Declared after the device it plays through, so it is destroyed first at the end of the
    // block, and both are gone before the folder is removed.
    C controller(*audio);
    controller.setMusicVolume(40);
    controller.setSoundVolume(100);
    controller.playMusic(C::MUSIC_WELCOME);
    for (int id = 0; id < C::kSoundCount; ++id) controller.playSound(id);
    // Filled with 1 rather than 0, so that silence has to be written by render; a buffer left
    // untouched would fail. At 44100 Hz, 4410 frames of two samples are a tenth of a second.
    std::vector<float> out(std::size_t{4410} * 2, 1.0F);
    audio->settle();
    audio->render(out);
    for (const float sample : out) ASSERT_EQ(sample, 0.0F);
    controller.stopAllSoundEffects();
    controller.stopAllMusics();
    audio->stopAll();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lumora::test
