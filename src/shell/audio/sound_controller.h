// The one place where the game plays sound: every track and effect, by integer id, through two
// master volumes, one for music and one for effects.
//
// Guarantees:
// - At most one track is current. Asking for the current track while it plays changes nothing;
//   asking for it after it was stopped, or for another track, starts it from its beginning (and
//   stops the one that was current).
// - Each effect id has at most one channel. A one-shot asked for again starts over; a loop asked
//   for again goes on unchanged once it has started to play, and starts afresh while it is still
//   at position 0 (its earlier channel is stopped first, so a loop never doubles).
// - A playing sound's volume is its master × its own gain, not clamped (gain 4 at a master of
//   100 % plays at 4.0). A master change reaches at once the current track, or every effect that
//   holds a channel; a master at 0 silences what plays without stopping it.
// - Ids outside the tables do nothing. A sound whose file is missing or unreadable, or that gets
//   no channel, is silent, and the next request tries again; nothing is reported.
// - All 86 sound objects are made at construction; a request allocates nothing of its own.
#pragma once

#include <array>

#include "shell/audio/custom_sound.h"

namespace lumora {

class AudioDevice;

// NOLINTBEGIN(readability-identifier-naming): the names the game's rooms and screens use
class SoundController_Lumora final {
 public:
  // Music tracks.
  static constexpr int MUSIC_WELCOME = 0;
  static constexpr int MUSIC_INGAME1 = 1;
  static constexpr int MUSIC_INGAME3 = 2;
  static constexpr int MUSIC_YOUWIN = 3;
  static constexpr int MUSIC_GAMEOVER = 4;
  static constexpr int MUSIC_INGAME5 = 5;
  static constexpr int MUSIC_INGAME7 = 6;
  static constexpr int MUSIC_INGAME8 = 7;
  static constexpr int MUSIC_INGAME2 = 8;
  static constexpr int MUSIC_INGAME13 = 9;
  static constexpr int kMusicCount = 10;

  // Sound effects.
  static constexpr int SOUND_WATCH = 0;
  static constexpr int SOUND_TENSED = 1;
  static constexpr int SOUND_CRY = 2;
  static constexpr int SOUND_CLAP = 3;
  static constexpr int SOUND_LAUGH = 4;
  static constexpr int SOUND_SOB = 5;
  static constexpr int SOUND_CLICK = 6;
  static constexpr int SOUND_DROP = 7;
  static constexpr int SOUND_LEVELUP = 8;
  static constexpr int SOUND_MOUSEOVER = 9;
  static constexpr int SOUND_SELECTION = 10;
  static constexpr int SOUND_STARSOUND1 = 11;
  static constexpr int SOUND_STARSOUND2 = 12;
  static constexpr int SOUND_STARSOUND3 = 13;
  static constexpr int SOUND_ZORIETALK = 14;
  static constexpr int SOUND_BALL1 = 15;
  static constexpr int SOUND_BALL2 = 16;
  static constexpr int SOUND_MOBILERING = 17;
  static constexpr int SOUND_REMOTEKEY = 18;
  static constexpr int SOUND_SWITCHONOFF = 19;
  static constexpr int SOUND_FROGTV = 20;
  static constexpr int SOUND_RABBITJUMP = 21;
  static constexpr int SOUND_HIZORIE = 22;
  static constexpr int SOUND_APPEAR = 23;
  static constexpr int SOUND_ZORIEOK = 24;
  static constexpr int SOUND_DOOROPEN = 25;
  static constexpr int SOUND_SELPOPUP = 26;
  static constexpr int SOUND_SELSCREENBTN = 27;
  static constexpr int SOUND_SPARYDES = 28;
  static constexpr int SOUND_SCISSORDES = 29;
  static constexpr int SOUND_SPARYLONG = 30;
  static constexpr int SOUND_SMOKE = 31;
  static constexpr int SOUND_ACTIVITYCOM = 32;
  static constexpr int SOUND_SWISHHAND = 33;
  static constexpr int SOUND_HURRAY = 34;
  static constexpr int SOUND_HIGHLIGHETDLOOP = 35;
  static constexpr int SOUND_BTNSELECTION = 36;
  static constexpr int SOUND_SHAKING = 37;
  static constexpr int SOUND_DRINKWATER = 38;
  static constexpr int SOUND_THANKYOU = 39;
  static constexpr int SOUND_EATING = 40;
  static constexpr int SOUND_SHOCKING = 41;
  static constexpr int SOUND_SCISSORLOOP = 42;
  static constexpr int SOUND_STITCHING = 43;
  static constexpr int SOUND_APPEARBIG = 44;
  static constexpr int SOUND_DISAPPEARBIG = 45;
  static constexpr int SOUND_LADYLAUGH = 46;
  static constexpr int SOUND_NOSAY = 47;
  static constexpr int SOUND_ZORIEWRONG = 48;
  static constexpr int SOUND_APPEARONE = 49;
  static constexpr int SOUND_CAMSOUND = 50;
  static constexpr int SOUND_GOOD = 51;
  static constexpr int SOUND_WOW = 52;
  static constexpr int SOUND_GOODWORK = 53;
  static constexpr int SOUND_NICE = 54;
  static constexpr int SOUND_PHOTOK = 55;
  static constexpr int SOUND_HAIRSTLISTOK = 56;
  static constexpr int SOUND_ZORIEWOWOTALK = 57;
  static constexpr int SOUND_UNCLEHI = 58;
  static constexpr int SOUND_LADYHI = 59;
  static constexpr int SOUND_CANUHELPTALK = 60;
  static constexpr int SOUND_HAIRTALK = 61;
  static constexpr int SOUND_RETRY = 62;
  static constexpr int SOUND_SUPERB = 63;
  static constexpr int SOUND_SUPRISEONE = 64;
  static constexpr int SOUND_TRUMPET = 65;
  static constexpr int SOUND_ZORIENEWLAUGH = 66;
  static constexpr int SOUND_TOYSQ = 67;
  static constexpr int SOUND_ZORIESEVEN = 68;
  static constexpr int SOUND_BUBBLELOOP = 69;
  static constexpr int SOUND_VIOLINE = 70;
  static constexpr int SOUND_PHOTOTALK = 71;
  static constexpr int SOUND_BALLOONBLAST = 72;
  static constexpr int SOUND_VIOLINELOOP = 73;
  static constexpr int SOUND_SURE = 74;
  static constexpr int SOUND_COINS = 75;
  static constexpr int kSoundCount = 76;

  // Asks `device` for every asset at once; both masters start at 60 %.
  explicit SoundController_Lumora(AudioDevice& device);

  void playSound(int id);
  void stopSound(int id);
  void stopCurrentSound();     // the effect last asked for; nothing before the first request
  void stopAllSoundEffects();  // the current track goes on

  void playMusic(int id);
  // Stops the current track, whatever `id` names: callers name the current one.
  void stopMusic(int id = -1);
  void stopCurrentMusic();
  void stopAllMusics();

  // Percentages. Music is clamped to 0..100; effects only from below (no upper clamp).
  void setMusicVolume(int volume);
  void setSoundVolume(int volume);

  // -1 until the first request; the current track keeps its id after it was stopped.
  [[nodiscard]] int currentSoundIndex() const { return currentSoundIndex_; }
  [[nodiscard]] int currentMusicIndex() const { return currentMusicIndex_; }
  [[nodiscard]] double musicMaster() const { return musicMaster_; }  // 0 to 1
  [[nodiscard]] double soundMaster() const { return soundMaster_; }  // 0 upward

 private:
  [[nodiscard]] CustomSound* music(int id);
  [[nodiscard]] CustomSound* sound(int id);

  int currentSoundIndex_ = -1;
  int currentMusicIndex_ = -1;
  double soundMaster_;
  double musicMaster_;
  std::array<CustomSound, kMusicCount> musics_;
  std::array<CustomSound, kSoundCount> sounds_;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace lumora
