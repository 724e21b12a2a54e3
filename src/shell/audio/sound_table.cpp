/*
 * Fixed playback data for tracks and effects, checked while compiling and handed out as read-only
 * spans. A row's position is its id, so a caller holding an id can index straight into the span
 * without a search. That only works while both tables stay in id order, which the assertions below
 * the rows enforce. A new sound therefore needs its id, a matching count and a row at exactly that
 * position.
 */
#include "shell/audio/sound_table.h"

#include <array>

#include "shell/audio/sound_controller.h"

namespace lumora {

namespace {

using Ids = SoundController_Lumora;

// Shared by all the track rows, so one edit here moves the whole music level. Effects set their
// gain row by row instead, from 0.5 to 4.
constexpr double kTrackGain = 0.6;

// Rows follow the ids, not the numbers in the names: MUSIC_INGAME2 has id 8, so it stands ninth,
// after MUSIC_INGAME8 with id 7. Sorting the rows by name would break the build. The array's
// length comes from kMusicCount, so one row too many does not compile either.
constexpr std::array<SoundEntry, Ids::kMusicCount> kMusic{{
    {Ids::MUSIC_WELCOME, "WelcomeSound_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME1, "IngameSound1_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME3, "IngameSound3_Lumora", kTrackGain, true},
    {Ids::MUSIC_YOUWIN, "WinSound_Lumora", kTrackGain, true},
    {Ids::MUSIC_GAMEOVER, "LoseSound_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME5, "IngameSound5_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME7, "IngameSound7_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME8, "IngameSound8_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME2, "IngameSound2_Lumora", kTrackGain, true},
    {Ids::MUSIC_INGAME13, "IngameSound13_Lumora", kTrackGain, true},
}};

// A name with "Loop" in it does not make a sound loop: only the rows marked true do.
constexpr std::array<SoundEntry, Ids::kSoundCount> kSounds{{
    {Ids::SOUND_WATCH, "WatchSound_Lumora", 2, false},
    {Ids::SOUND_TENSED, "TensedSound_Lumora", 2, false},
    {Ids::SOUND_CRY, "CrySound_Lumora", 2, true},
    {Ids::SOUND_CLAP, "ClapSound_Lumora", 1, true},
    {Ids::SOUND_LAUGH, "LaughSound_Lumora", 1, true},
    {Ids::SOUND_SOB, "sobbingSound_Lumora", 2, true},
    {Ids::SOUND_CLICK, "ClickSound_Lumora", 2, false},
    {Ids::SOUND_DROP, "DropSound_Lumora", 1, false},
    {Ids::SOUND_LEVELUP, "LevelUp_Lumora", 0.5, false},
    {Ids::SOUND_MOUSEOVER, "MouseOver_Lumora", 2, false},
    {Ids::SOUND_SELECTION, "SelectionSound_Lumora", 4, false},
    {Ids::SOUND_STARSOUND1, "StarSound1_Lumora", 4, false},
    {Ids::SOUND_STARSOUND2, "StarSound1_Lumora", 4, false},
    {Ids::SOUND_STARSOUND3, "StarSound1_Lumora", 4, false},
    {Ids::SOUND_ZORIETALK, "ZorieTalk_Lumora", 1, true},
    {Ids::SOUND_BALL1, "BallCaughtOne_Lumora", 1, false},
    {Ids::SOUND_BALL2, "BallCaughtTwo_Lumora", 1, false},
    {Ids::SOUND_MOBILERING, "MobileRing_Lumora", 1, true},
    {Ids::SOUND_REMOTEKEY, "RemoteKeyPress_Lumora", 0.7, false},
    {Ids::SOUND_SWITCHONOFF, "SwitchOnOff_Lumora", 2, false},
    {Ids::SOUND_FROGTV, "FrogTv_Lumora", 0.5, false},
    {Ids::SOUND_RABBITJUMP, "JumpSound_Lumora", 1.5, false},
    {Ids::SOUND_HIZORIE, "hiSound_Lumora", 1, false},
    {Ids::SOUND_APPEAR, "AppearSound_Lumora", 2, false},
    {Ids::SOUND_ZORIEOK, "ZorieOk_Lumora", 1, false},
    {Ids::SOUND_DOOROPEN, "DoorOpen_Lumora", 0.7, false},
    {Ids::SOUND_SELPOPUP, "ConversationPopUp_Lumora", 1, false},
    {Ids::SOUND_SELSCREENBTN, "ObjectSelectedTwo_Lumora", 1, false},
    {Ids::SOUND_SPARYDES, "HairSprayDes_Lumora", 1, false},
    {Ids::SOUND_SCISSORDES, "ScissorDes_Lumora", 1, true},
    {Ids::SOUND_SPARYLONG, "HairSprayLong_Lumora", 1, false},
    {Ids::SOUND_SMOKE, "Smoke_Lumora", 1, false},
    {Ids::SOUND_ACTIVITYCOM, "ActivityCompleted_Lumora", 1, false},
    {Ids::SOUND_SWISHHAND, "SwishFrHand_Lumora", 2, false},
    {Ids::SOUND_HURRAY, "ZorieHurray_Lumora", 1, false},
    {Ids::SOUND_HIGHLIGHETDLOOP, "HighlightSoundLoop_Lumora", 1, false},
    {Ids::SOUND_BTNSELECTION, "ButtonSelection_Lumora", 1, false},
    {Ids::SOUND_SHAKING, "ShakeObj_Lumora", 2, true},
    {Ids::SOUND_DRINKWATER, "WaterDrinkSound_Lumora", 1, true},
    {Ids::SOUND_THANKYOU, "ThanksSound_Lumora", 1, false},
    {Ids::SOUND_EATING, "EatSound_Lumora", 1, false},
    {Ids::SOUND_SHOCKING, "ShockSound_Lumora", 1, false},
    {Ids::SOUND_SCISSORLOOP, "ScissorLoopOne_Lumora", 1, false},
    {Ids::SOUND_STITCHING, "StitchOne_Lumora", 1, false},
    {Ids::SOUND_APPEARBIG, "AppearTwoStep3_Lumora", 1, false},
    {Ids::SOUND_DISAPPEARBIG, "DisappearTwoStep3_Lumora", 1, false},
    {Ids::SOUND_LADYLAUGH, "LadyLaugh_Lumora", 1, false},
    {Ids::SOUND_NOSAY, "NoSound_Lumora", 1, false},
    {Ids::SOUND_ZORIEWRONG, "ZorieWrong_Lumora", 1, false},
    {Ids::SOUND_APPEARONE, "AppearOne_Lumora", 1, false},
    {Ids::SOUND_CAMSOUND, "PhotoSound_Lumora", 1, false},
    {Ids::SOUND_GOOD, "ZorieGood_Lumora", 1, false},
    {Ids::SOUND_WOW, "WowSound_Lumora", 1, false},
    {Ids::SOUND_GOODWORK, "ZorieGoodWork_Lumora", 1, false},
    {Ids::SOUND_NICE, "ZorieNice_Lumora", 1, false},
    {Ids::SOUND_PHOTOK, "PhotographerOk_Lumora", 1, false},
    {Ids::SOUND_HAIRSTLISTOK, "HairstylistOk_Lumora", 1, false},
    {Ids::SOUND_ZORIEWOWOTALK, "ZorieWowNIcehairstyle_Lumora", 1, false},
    {Ids::SOUND_UNCLEHI, "UncleHi_Lumora", 1, false},
    {Ids::SOUND_LADYHI, "LadyHi_Lumora", 1, false},
    {Ids::SOUND_CANUHELPTALK, "ZorieCanHelp_Lumora", 1, false},
    {Ids::SOUND_HAIRTALK, "MakeNiceHair_Lumora", 1, false},
    {Ids::SOUND_RETRY, "WrongSound_Lumora", 1, false},
    {Ids::SOUND_SUPERB, "ZorieSuperb_Lumora", 1, false},
    {Ids::SOUND_SUPRISEONE, "ZorieSurprisedOne_Lumora", 1, false},
    {Ids::SOUND_TRUMPET, "TrumpetLoopOne_Lumora", 1, false},
    {Ids::SOUND_ZORIENEWLAUGH, "ZorielaughingNew_Lumora", 1, false},
    {Ids::SOUND_TOYSQ, "ToySqueak_Lumora", 1, false},
    {Ids::SOUND_ZORIESEVEN, "ZorieExpressioneSeven_Lumora", 1, false},
    {Ids::SOUND_BUBBLELOOP, "Bubbles_Lumora", 1, true},
    {Ids::SOUND_VIOLINE, "ViolinLoopOne_Lumora", 1.5, false},
    {Ids::SOUND_PHOTOTALK, "TalkAbtPhot_Lumora", 1.5, false},
    {Ids::SOUND_BALLOONBLAST, "BalloonSound_Lumora", 1, false},
    {Ids::SOUND_VIOLINELOOP, "ViolinLoopOne_Lumora", 1.5, true},
    {Ids::SOUND_SURE, "ZorieSure_Lumora", 1, false},
    {Ids::SOUND_COINS, "RaysAppear_Lumora", 1, false},
}};

// True when every row's id equals its index, which also rules out duplicates and gaps. It catches
// a forgotten row as well: std::array fills the missing last entry with zeros, so its id reads 0
// where, in a ten-row table, 9 is expected. An empty table passes. It must stay constexpr for the
// assertions to call it.
template <std::size_t N>
constexpr bool inIdOrder(const std::array<SoundEntry, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    // The index is cast to the id's signed type, so the comparison does not mix signed and
    // unsigned values.
    if (table[i].id != static_cast<int>(i)) return false;
  }
  return true;
}
// Stops the build on a misplaced track row; without it, an index lookup would quietly play another
// track.
static_assert(inIdOrder(kMusic), "track rows must be in id order");
// Ids that share an asset still need their own rows in their own places: the star sounds are rows
// 11, 12 and 13. The two violin rows, 70 and 73, differ only in id and loop flag, so swapping them
// would be hard to hear but fails here.
static_assert(inIdOrder(kSounds), "effect rows must be in id order");

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run and
// callers need no copy.
std::span<const SoundEntry> musicTable() { return kMusic; }
// The same lifetime holds here. Effect ids start again at 0, so id 4 is the laugh in this table
// but the game-over track in the other; the caller must know which range its id belongs to.
std::span<const SoundEntry> soundTable() { return kSounds; }

}  // namespace lumora
