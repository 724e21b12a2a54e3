/*
 * Holds the table of start rooms: each row pairs a level with a function that fills in the shared
 * state before that level starts. The helpers each write one slice of that state and the rows
 * combine them, so one level can appear in several rows that differ in what was played before.
 * Fields that no helper or row names keep the value the caller's state already has.
 */
#include "story/masher_rooms.h"

#include <array>

#include "shell/audio/sound_controller.h"

namespace lumora::test {

namespace {

using S = SharedState;
using Ids = SoundController_Lumora;

// The chapter's clock, bar and score as a room hands them on.
void carry(S& s, int seconds, int bar, int score) {
  s.lTime = seconds;
  s.barFrame = bar;
  s.scoreGame = score;
}

// The first chapter finished: its result, as the home level's panel leaves it.
void homeDone(S& s) {
  s.totalScore1 = 1900;
  s.star1 = 3;
  s.taskupStar = 1;
}

// The hair and make-up as the make-up branch leaves them (the stylist did the hair).
void madeUp(S& s) {
  // Covers the whole branch, so a row that calls this needs no hair fields of its own. Rows inside
  // the branch set the hair by hand and leave isMakeUpScreen alone.
  s.isHairStylist = true;
  s.babyHair = "styleHair";
  s.babyFoundation = s.babyFoundationL = s.babyFoundationR = "fr_foundation3";
  s.eyeLashesh = "fr_eyeLashesh3";
  s.eyeLiner = "fr_eyeLiner3";
  s.babyLips = "fr_lipstick3";
  s.isMakeUpScreen = true;
}

// The colour and the garments as the fashion branch leaves them, just before the designer's
// second visit.
void dressed(S& s) {
  s.babyDressColor = "PinkDress";
  s.babyTopDress = "finalDress";
  s.babyFinalDressColor = "finalDress";
  s.babyLeg = "finalPantD";
  s.babyShoes = "finalShoes";
  s.babyHand = "finalHandD";
  s.isFashionScreen = true;
}

// The second chapter finished, as the hall's panel leaves it for the studio's card.
void chapterTwoDone(S& s) {
  // homeDone() must run before the lines below: it sets taskupStar to 1, which then becomes 3.
  homeDone(s);
  madeUp(s);
  dressed(s);
  s.totalScore2 = 4200;
  s.star2 = 3;
  s.taskupStar = 3;
}

// The studio's lamps as a first visit leaves them lit.
void studioLit(S& s) {
  s.isGlobalLamp1 = s.isGlobalLamp2 = s.isGlobalLamp3 = s.isGlobalHand = true;
}

// The array takes its size from the rows. The lambdas must capture nothing, or they would not
// convert to the plain function pointer in MashRoom. A row's name also feeds the seed of its
// games, so renaming a row changes the games it plays. Each further row thins the others' share of
// random events: 20 rows get 10500 each of the default 210000.
constexpr std::array kRooms{
    MashRoom{"Home", 1, [](S& /*s*/) {}},
    MashRoom{"HallFirstVisit", 2, [](S& s) { homeDone(s); }},
    MashRoom{"HallBackFromMakeUp", 2,
             [](S& s) {
               homeDone(s);
               madeUp(s);
               carry(s, 260, 61, 1800);
             }},
    MashRoom{"HallBackFromFashion", 2,
             [](S& s) {
               homeDone(s);
               dressed(s);
               carry(s, 240, 70, 2000);
             }},
    MashRoom{"HallBothDone", 2,
             [](S& s) {
               // The three helpers write separate fields, so their order is free here.
               homeDone(s);
               madeUp(s);
               dressed(s);
               carry(s, 90, 140, 3500);
             }},
    MashRoom{"StylistSalon", 3,
             [](S& s) {
               homeDone(s);
               s.isHairStylist = true;
               carry(s, 400, 21, 500);
             }},
    MashRoom{"OwnStyling", 4,
             [](S& s) {
               homeDone(s);
               s.isUserStylist = true;
               carry(s, 400, 19, 500);
             }},
    MashRoom{"PhoneCall", 5,
             [](S& s) {
               homeDone(s);
               s.isHairStylist = true;
               s.babyHair = "styleHair";
               carry(s, 300, 69, 1700);
             }},
    MashRoom{"MakeupRoom", 6,
             [](S& s) {
               homeDone(s);
               s.isHairStylist = true;
               s.babyHair = "styleHair";
               carry(s, 280, 73, 1900);
             },
             Ids::MUSIC_INGAME5},
    MashRoom{"MakeupRoomAfterFashion", 6,
             [](S& s) {
               // The other order of branches: the garments are done, the make-up is not. The hair
               // comes by isUserStylist here and by isHairStylist in the row above, so both routes
               // reach level 6.
               homeDone(s);
               dressed(s);
               s.isUserStylist = true;
               s.babyHair = "styleHair";
               carry(s, 150, 120, 3000);
             },
             Ids::MUSIC_INGAME5},
    MashRoom{"DesignerFirstVisit", 7,
             [](S& s) {
               homeDone(s);
               carry(s, 380, 9, 400);
             }},
    MashRoom{"DesignerSecondVisit", 7,
             [](S& s) {
               // Same level as the row before; the finished garments and isFashionScreen make it
               // the second visit.
               homeDone(s);
               dressed(s);
               carry(s, 200, 80, 2100);
             }},
    MashRoom{"DressColour", 8,
             [](S& s) {
               homeDone(s);
               carry(s, 350, 17, 800);
             }},
    MashRoom{"Ironing", 9,
             [](S& s) {
               homeDone(s);
               // Levels 9 to 12 get only the colour, not dressed(), as the garments are not
               // finished yet. From level 7's first visit to level 12 the time goes down from 380
               // to 300 while the bar goes up from 9 to 47 and the score from 400 to 2300.
               s.babyDressColor = "GreenDress";
               carry(s, 330, 21, 1000);
             },
             Ids::MUSIC_INGAME8},
    MashRoom{"Cutting", 10,
             [](S& s) {
               homeDone(s);
               s.babyDressColor = "GreenDress";
               carry(s, 320, 23, 1100);
             },
             Ids::MUSIC_INGAME8},
    MashRoom{"Stitching", 11,
             [](S& s) {
               homeDone(s);
               s.babyDressColor = "GreenDress";
               carry(s, 310, 39, 1900);
             },
             Ids::MUSIC_INGAME8},
    MashRoom{"Dressing", 12,
             [](S& s) {
               homeDone(s);
               s.babyDressColor = "GreenDress";
               carry(s, 300, 47, 2300);
             },
             Ids::MUSIC_INGAME8},
    MashRoom{"StudioFirstVisit", 13,
             [](S& s) {
               chapterTwoDone(s);
               // The running values start afresh, with the bar at 1 rather than 0; the earlier
               // results stay in totalScore1 and totalScore2.
               carry(s, 0, 1, 0);
             }},
    MashRoom{"StudioReVisit", 13,
             [](S& s) {
               chapterTwoDone(s);
               studioLit(s);
               s.isHat = true;
               carry(s, 40, 60, 900);
             }},
    MashRoom{"PhotoShoot", 14,
             [](S& s) {
               chapterTwoDone(s);
               studioLit(s);
               s.isBallooon = true;
               carry(s, 30, 56, 700);
             }},
};

}  // namespace

// The array has static storage, so the span and the row names stay valid for the whole run.
std::span<const MashRoom> mashRooms() { return kRooms; }

}  // namespace lumora::test
