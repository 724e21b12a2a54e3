/*
 * Maps an effect name to an action, play or stop, and a sound id of the sound controller. The rows
 * form one constant array, so lookups change no state and need no set-up call. findEffect scans it
 * from the top and hands back a pointer into it; SceneTemplate::playEffects then passes the id to
 * playSound or stopSound according to the action. Starting and stopping a sound are separate
 * names, such as "cry" and "stopCry", so a caller can ask for either with a plain string.
 */
#include "scenes/template/effect_table.h"

#include <array>

#include "shell/audio/sound_controller.h"

namespace lumora {
namespace {

using S = SoundController_Lumora;
constexpr EffectAction kPlay = EffectAction::Play;
constexpr EffectAction kStop = EffectAction::Stop;

// Names are compared exactly, case and spelling included, so a row respelled here falls silent for
// callers that still ask by the old string; GlowPulse, for one, asks for "highlighSound". Keep
// names unique, because the scan stops at the first match and a second row of the same name would
// not be reached. Sound ids may repeat: "appearFour" and "appearSmall" share one, so
// "appearFourStop" names the sound of both. The array takes its length from the rows, so a new row
// needs no count changed.
constexpr std::array kEffects{
    // Zorie's mood, carrying and celebrations: every room.
    Effect{"coins", kPlay, S::SOUND_COINS},
    Effect{"sob", kPlay, S::SOUND_SOB},
    Effect{"stopSob", kStop, S::SOUND_SOB},
    Effect{"watch", kPlay, S::SOUND_WATCH},
    Effect{"click", kPlay, S::SOUND_CLICK},
    Effect{"laugh", kPlay, S::SOUND_LAUGH},
    Effect{"stopLaugh", kStop, S::SOUND_LAUGH},
    Effect{"tense", kPlay, S::SOUND_TENSED},
    Effect{"cry", kPlay, S::SOUND_CRY},
    Effect{"drop", kPlay, S::SOUND_DROP},
    Effect{"stopCry", kStop, S::SOUND_CRY},
    Effect{"clap", kPlay, S::SOUND_CLAP},
    Effect{"zorieTalk", kPlay, S::SOUND_ZORIETALK},
    Effect{"zorieTalkStop", kStop, S::SOUND_ZORIETALK},
    Effect{"hiZorie", kPlay, S::SOUND_HIZORIE},
    Effect{"hurraySound", kPlay, S::SOUND_HURRAY},
    Effect{"appaearSound", kPlay, S::SOUND_APPEAR},
    Effect{"zorieOk", kPlay, S::SOUND_ZORIEOK},
    // At home.
    Effect{"ballHit1", kPlay, S::SOUND_BALL1},
    Effect{"ballHit2", kPlay, S::SOUND_BALL2},
    Effect{"mobileSound", kPlay, S::SOUND_MOBILERING},
    Effect{"mobileSoundStop", kStop, S::SOUND_MOBILERING},
    Effect{"remoteBtnSound", kPlay, S::SOUND_REMOTEKEY},
    Effect{"switchSound", kPlay, S::SOUND_SWITCHONOFF},
    Effect{"frogSound", kPlay, S::SOUND_FROGTV},
    Effect{"frogSoundStop", kStop, S::SOUND_FROGTV},
    Effect{"rabJumpSound", kPlay, S::SOUND_RABBITJUMP},
    Effect{"selScreenSound", kPlay, S::SOUND_SELPOPUP},
    Effect{"okPhotoSound", kPlay, S::SOUND_PHOTOK},
    // The hall between the doors.
    Effect{"doorOpen", kPlay, S::SOUND_DOOROPEN},
    Effect{"uncleHiSound", kPlay, S::SOUND_UNCLEHI},
    // Hair and make-up.
    Effect{"spraySound", kPlay, S::SOUND_SPARYDES},
    Effect{"scissorDesSound", kPlay, S::SOUND_SCISSORDES},
    Effect{"scissorDesSoundStop", kStop, S::SOUND_SCISSORDES},
    Effect{"sprayLong", kPlay, S::SOUND_SPARYLONG},
    Effect{"smokeSound", kPlay, S::SOUND_SMOKE},
    Effect{"activitySound", kPlay, S::SOUND_ACTIVITYCOM},
    Effect{"swishSound", kPlay, S::SOUND_SWISHHAND},
    Effect{"selectButtonSound", kPlay, S::SOUND_SELSCREENBTN},
    Effect{"highlighSound", kPlay, S::SOUND_HIGHLIGHETDLOOP},
    Effect{"highlighSoundStop", kStop, S::SOUND_HIGHLIGHETDLOOP},
    Effect{"waterDrinkSound", kPlay, S::SOUND_DRINKWATER},
    Effect{"waterDrinkSoundStop", kStop, S::SOUND_DRINKWATER},
    Effect{"thankuSay", kPlay, S::SOUND_THANKYOU},
    Effect{"appearBig", kPlay, S::SOUND_APPEARBIG},
    Effect{"appearBigStop", kStop, S::SOUND_APPEARBIG},
    Effect{"disAppearBig", kPlay, S::SOUND_DISAPPEARBIG},
    Effect{"ladyLaugh", kPlay, S::SOUND_LADYLAUGH},
    Effect{"ladyOkSound", kPlay, S::SOUND_HAIRSTLISTOK},
    Effect{"wowTalkSound", kPlay, S::SOUND_ZORIEWOWOTALK},
    Effect{"ladyHiSound", kPlay, S::SOUND_LADYHI},
    Effect{"hairTalkSound", kPlay, S::SOUND_HAIRTALK},
    Effect{"eatSound", kPlay, S::SOUND_EATING},
    Effect{"appearFour", kPlay, S::SOUND_APPEARONE},
    Effect{"appearFourStop", kStop, S::SOUND_APPEARONE},
    Effect{"disAppearFour", kPlay, S::SOUND_DISAPPEARBIG},
    Effect{"disAppearFourStop", kStop, S::SOUND_DISAPPEARBIG},
    Effect{"btnSelection", kPlay, S::SOUND_BTNSELECTION},
    Effect{"shakeSound", kPlay, S::SOUND_SHAKING},
    Effect{"shakeSoundStop", kStop, S::SOUND_SHAKING},
    Effect{"shockSound", kPlay, S::SOUND_SHOCKING},
    Effect{"canUHelpTalk", kPlay, S::SOUND_CANUHELPTALK},
    // The fashion rooms.
    Effect{"supriseSound", kPlay, S::SOUND_SUPRISEONE},
    Effect{"sureSound", kPlay, S::SOUND_SURE},
    Effect{"superbSay", kPlay, S::SOUND_SUPERB},
    Effect{"goodWorkSay", kPlay, S::SOUND_GOODWORK},
    Effect{"zorieNice", kPlay, S::SOUND_NICE},
    Effect{"swishBackSound", kPlay, S::SOUND_SWISHHAND},
    // The dressing: Zorie's spoken reactions.
    Effect{"noSay", kPlay, S::SOUND_NOSAY},
    Effect{"wrongSay", kPlay, S::SOUND_ZORIEWRONG},
    Effect{"goodSaySound", kPlay, S::SOUND_GOOD},
    Effect{"wowSay", kPlay, S::SOUND_WOW},
    // The stitching.
    Effect{"stichSound", kPlay, S::SOUND_STITCHING},
    Effect{"retrySound", kPlay, S::SOUND_RETRY},
    // The cutting.
    Effect{"scissorCloth", kPlay, S::SOUND_SCISSORLOOP},
    Effect{"scissorClothStop", kStop, S::SOUND_SCISSORLOOP},
    // Studio.
    Effect{"camClick", kPlay, S::SOUND_CAMSOUND},
    Effect{"toyLoop", kPlay, S::SOUND_TOYSQ},
    // The studio set-up: the photographer, the props menu and Zorie's music.
    Effect{"photoGraperTalk", kPlay, S::SOUND_PHOTOTALK},
    Effect{"appearSmall", kPlay, S::SOUND_APPEARONE},
    Effect{"trumpateSound", kPlay, S::SOUND_TRUMPET},
    Effect{"trumpateSoundStop", kStop, S::SOUND_TRUMPET},
    Effect{"violineSound", kPlay, S::SOUND_VIOLINELOOP},
    Effect{"violineSoundStop", kStop, S::SOUND_VIOLINELOOP},
    // The photo shoot.
    Effect{"bubbleSound", kPlay, S::SOUND_BUBBLELOOP},
    Effect{"bubbleSoundStop", kStop, S::SOUND_BUBBLELOOP},
    Effect{"zorieLaughNew", kPlay, S::SOUND_ZORIENEWLAUGH},
    Effect{"zorieSevenSound", kPlay, S::SOUND_ZORIESEVEN},
};

}  // namespace

// The result points at an element of the constant table: it stays valid for the whole run and the
// caller must not free it. A miss is an ordinary result that the caller has to test for, as
// playEffects does before it reads the action.
const Effect* findEffect(std::string_view name) {
  for (const Effect& e : kEffects) {
    // The whole name must match, not just its beginning: "zorieTalkStop" passes over the
    // "zorieTalk" row and is found in the row after it.
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace lumora
