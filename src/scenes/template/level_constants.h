// The values in which the rooms differ while sharing the template's rules. A room passes its own
// record to the template; the defaults are those of the home level, the first room of the story.
//
// Counts are frame ticks unless named otherwise; bar steps are frames of the progress bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/shared_state.h"

namespace lumora {

// Where the clock, the bar and the score start.
enum class StartValues : std::uint8_t {
  Fresh,    // the room's own start time, an empty bar and no score
  Carried,  // the chapter's clock, bar and score handed on by the room before (lTime, ...)
};

// Which way the clock runs. A clock that counts up never ends the level.
enum class ClockDirection : std::uint8_t { Down, Up };

// A place where the carried Zorie is put down to meet a wish.
struct ZorieDrop {
  std::string wish;       // the wish that this place meets
  std::string place;      // the hit area whose bounding box takes the drop
  std::string nextZorie;  // the Zorie symbol that stands there afterwards
};

// A receiver of a carried item: who takes it, under which wish, and what it does then.
struct Receiver {
  std::string copy;      // the carried copy, "D" + its source's name
  std::string zorie;     // the Zorie symbol that must be live
  std::string wish;      // the wish it meets
  std::string receiver;  // the symbol under the pointer (Zorie's live symbol or a side character)
  std::string reaction;  // the receiver's label whose animation carries the story on
  // The hit area whose bounding box takes the drop, when it is not the receiver's own (a
  // receiver that changes its outline as it plays).
  std::string place = {};
};

struct LevelConstants {
  // Start
  StartValues start = StartValues::Fresh;
  int startTime = 180;  // seconds on the clock, for a fresh start
  ClockDirection clock = ClockDirection::Down;

  // Wishes and mood
  int firstWishDelay = 4;
  int bubbleDelay = 15;
  int moodStep = 40;  // the later rooms step every 50
  int armedWait = 20;
  int celebrationLength = 20;
  std::vector<std::string> moodExemptWishes;  // wishes whose bubble starts no mood clock

  // Score and bar
  int pointsPerAction = 100;
  int firstBarStep = 10;
  int laterBarStep = 10;
  int wrongDropPenalty = 2;
  bool wrongDropJumpsMood = true;  // false: a wrong drop only restarts a waiting Zorie's clock
  int smoothFillLength = 32;

  // The chapter score panel
  int bonusPerSecond = 5;
  int bonusCapOffset = 80;
  int threeStarsAbove = 30;  // seconds on the clock
  int twoStarsFrom = 16;
  // Where the chapter's result is written: a room without a panel writes neither, and its
  // time-out hands the score on in scoreGame instead.
  double SharedState::*chapterTotal = &SharedState::totalScore1;
  int SharedState::*chapterStars = &SharedState::star1;
  // false: a time-out leaves starFlag as the stars of a mid-level panel left it.
  bool timeOutClearsStarFlag = true;

  // Carrying and flights
  double flightSeconds = 0.4;
  bool wrongDropFliesBack = true;  // false: a press away from the target leaves the copy carried
  double parkX = -300;             // a dropped copy
  double handPausedX = -500;       // the hand cursor while the game is paused
  double handEndedX = -300;        // the hand cursor once the level has ended
  double coinParkX = -1000;        // the coin after its flight
  // Every press on the pause button parks the hand cursor, and a pause it makes shows the
  // button's pressed frame (frame 2) under the pause screen, the hand following again on resume.
  bool pauseShowsPress = false;

  // Sound
  bool hoverSound = false;        // SOUND_MOUSEOVER over btnNext; the chapter-panel rooms play none
  bool effectsMuteAtZero = true;  // false: effects play on while the clock shows 00:00

  // Set-up lists (names of placed children)
  std::vector<std::string> blankList;    // shown "blank" and pressless; a missing one is skipped
  std::vector<std::string> pickSources;  // pressless until their wish allows them
  std::vector<std::string> dropPlaces;   // pressless until the level needs them
  std::vector<ZorieDrop> zorieDrops;
  std::vector<Receiver> receivers;
};

}  // namespace lumora
