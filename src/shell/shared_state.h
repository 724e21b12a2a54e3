// The game-wide state: one plain record for the run of the app, owned by the root and handed to
// every screen, level and symbol through the runtime. Nothing of it is ever stored.
//
// The menu resets the story part of it (resetScore); what it leaves alone says so below.
#pragma once

#include <string>

namespace lumora {

class SoundController_Lumora;

// NOLINTBEGIN(readability-identifier-naming): the names the story's rooms use for these values
// Grouped as the story reads the values, not packed: there is one of it.
struct SharedState {  // NOLINT(clang-analyzer-optin.performance.Padding)
  // Level and flow
  int currentLevel = 1;  // the level the host builds (1 to 14) and the card's page
  SoundController_Lumora* soundController = nullptr;

  // Pause (not reset by the menu)
  bool Paused = false;
  bool pauseHome = false;
  bool gameIsActive = false;
  bool pauseFlag = false;  // set by the rooms' pause buttons; nothing reads it

  // Player settings, for this run only (not reset by the menu)
  bool musicOff = false;
  bool soundOff = false;

  // Carried from room to room (lTime and barFrame are not reset by the menu)
  int lTime = 0;
  int barFrame = 0;
  int scoreGame = 0;

  // Chapter results
  double totalScore1 = 0;
  double totalScore2 = 0;
  double totalScore3 = 0;
  int star = 0;
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  int starCount = 0;
  bool starFlag = false;
  int taskupStar = 0;      // panels finished in this run: never reset
  bool isLevelUp = false;  // nothing reads it

  // The series logo is made hidden while this is set; nothing sets it.
  bool showLogo = false;

  // Story progress
  bool isMakeUpScreen = false;
  bool isFashionScreen = false;
  bool isHairStylist = false;
  bool isUserStylist = false;

  // Zorie's look: frame labels of the look symbols
  std::string babyHair = "normal";
  std::string hitHairArw = "normal";
  std::string babyFoundation = "normal";
  std::string babyFoundationL = "normal";
  std::string babyFoundationR = "normal";
  std::string babyLips = "normal";
  std::string eyeLiner = "normal";
  std::string eyeLashesh = "normal";
  std::string babyDressColor = "normal";
  std::string babyFinalDressColor = "normal";
  std::string babyTopDress = "normal";
  std::string babyHand = "normal";
  std::string babyLeg = "normal";
  std::string babyShoes = "normal";

  // The prop Zorie holds in the studio: at most one is set
  bool isPompom = false;
  bool isValliane = false;
  bool isBallooon = false;
  bool isHat = false;
  bool isUmbrella = false;
  bool isFrame = false;
  bool isDoll = false;
  bool isBubble = false;
  bool isWheel = false;

  // Studio state
  bool isGlobalLamp1 = false;
  bool isGlobalLamp2 = false;
  bool isGlobalLamp3 = false;
  bool globalBack = false;
  bool isGlobalHand = false;
  int bgCount = 0;
  std::string isCamFlip = "normal";
  bool isAnimation = false;

  // What the menu resets, in this order.
  void resetScore();
  void resetLook();       // the fourteen look strings
  void clearPropFlags();  // the nine props
};
// NOLINTEND(readability-identifier-naming)

}  // namespace lumora
