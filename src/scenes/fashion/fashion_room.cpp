// The fashion room frame: its numbers on the template, the pause button, the jump to the next
// room and the thumbs-up ending of the badge rooms.
#include "scenes/fashion/fashion_room.h"

#include <array>

#include "display/library.h"
#include "shell/audio/sound_controller.h"
#include "shell/lumora_root.h"
#include "shell/shared_state.h"

namespace lumora {
namespace {

constexpr int kPoints = 100;
constexpr int kBarStep = 2;
constexpr int kMoodStep = 50;

// A red outer glow at full opacity, wider down than across.
constexpr GlowFilter kRedGlow{.color = 0xFF0000,
                              .alpha = 1,
                              .blurX = 7,
                              .blurY = 10,
                              .strength = 3,
                              .quality = 3,
                              .inner = false,
                              .knockout = false};

// The thumbs-up sits in Zorie's figure, which sits in the badge, which sits in the room.
constexpr int kInBadge = 3;
constexpr int kPraiseFrame = 6;
constexpr int kThumbsEndFrame = 19;

void praise(FashionRoom& room, Clip& /*self*/) {
  if (const char* effect = room.role().thumbsPraise) room.playEffects(effect);
}

void thumbsEnd(FashionRoom& room, Clip& /*self*/) {
  if (room.role().thumbsPraise != nullptr) room.ThumbsAnimDone();
}

const std::array kRows{
    FrameActionRow<FashionRoom>{"ZRThumbscopy_297", kPraiseFrame, kInBadge, &praise},
    FrameActionRow<FashionRoom>{"ZRThumbscopy_297", kThumbsEndFrame, kInBadge, &thumbsEnd},
};

}  // namespace

LevelConstants FashionRoom::frameConstants(const FashionRoomRole& role) {
  LevelConstants c;
  c.start = StartValues::Carried;
  c.firstWishDelay = role.firstActionDelay;
  c.moodStep = kMoodStep;
  c.pointsPerAction = kPoints;
  c.firstBarStep = kBarStep;
  c.laterBarStep = kBarStep;
  // No panel: a time-out hands the running score on in scoreGame, the chapter's total untouched.
  c.chapterTotal = nullptr;
  c.chapterStars = nullptr;
  c.pauseShowsPress = true;
  return c;
}

FashionRoom::FashionRoom(const Init& init, LevelConstants constants, const FashionRoomRole& role)
    : SceneTemplate(init, std::move(constants)), role_(role) {}

void FashionRoom::init() {
  SceneTemplate::init();
  if (role_.thumbsPraise != nullptr) gf = kRedGlow;
}

void FashionRoom::pausePressed() {
  const bool wasPaused = state().Paused;
  SceneTemplate::pausePressed();
  if (!wasPaused && state().Paused) state().pauseFlag = true;
}

bool FashionRoom::jumpTo(int level) {
  if (root() == nullptr) return false;  // a room that has been dropped runs no continuation
  canPick = false;
  stopMoodClock();
  loopCntH = 0;
  handOver(level);
  return true;
}

void FashionRoom::startThumbsUp() {
  if (!endGame) clip("zorie").gotoAndStop("ThumbsAnim");
}

// The root has just stopped the branch's track with this room, so asking for it again begins it
// anew in the next room.
void FashionRoom::ThumbsAnimDone() {
  if (root() == nullptr) return;  // a room that has been dropped runs no continuation
  clip("zorie").gotoAndStop("normal");
  if (!jumpTo(role_.level + 1)) return;
  if (auto* controller = sound()) controller->playMusic(SoundController_Lumora::MUSIC_INGAME8);
}

std::span<const FrameActionRow<FashionRoom>> fashionRoomFrameActions() { return kRows; }

void registerFashionRoomFrame(Library& library) {
  registerFrameActions<FashionRoom>(library, fashionRoomFrameActions());
}

}  // namespace lumora
