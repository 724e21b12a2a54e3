/*
 * Puts the story values back to their starting values each time createWelcome() runs, with the
 * look and the props handled by two helpers. The level number, volume flags and pause flags keep
 * their values.
 */
#include "shell/shared_state.h"

namespace lumora {

void SharedState::resetLook() {
  // A look string added to the record must also join this list, or it survives the menu. Symbols
  // read these labels when made, so "normal" must be a label of each symbol that shows one.
  for (std::string* look : {&babyHair, &hitHairArw, &babyFoundation, &babyFoundationL,
                            &babyFoundationR, &babyLips, &eyeLiner, &eyeLashesh, &babyDressColor,
                            &babyFinalDressColor, &babyTopDress, &babyHand, &babyLeg, &babyShoes}) {
    *look = "normal";
  }
}

void SharedState::clearPropFlags() {
  for (bool* prop : {&isPompom, &isValliane, &isBallooon, &isHat, &isUmbrella, &isFrame, &isDoll,
                     &isBubble, &isWheel}) {
    *prop = false;
  }
}

void SharedState::resetScore() {
  isMakeUpScreen = false;
  isFashionScreen = false;
  resetLook();
  clearPropFlags();
  isAnimation = false;
  isHairStylist = false;
  isUserStylist = false;
  globalBack = false;
  isGlobalLamp1 = false;
  isGlobalLamp2 = false;
  isGlobalLamp3 = false;
  isGlobalHand = false;
  isCamFlip = "normal";
  bgCount = 0;
  starFlag = false;
  starCount = 0;
  star = 0;
  star1 = 0;
  star2 = 0;
  star3 = 0;
  totalScore1 = 0;
  totalScore2 = 0;
  totalScore3 = 0;
  scoreGame = 0;
}

}  // namespace lumora
