// The masher's audio device: like the recording one it plays nothing, but it notes for every
// looping effect the room that was shown when the effect started, so that a loop which sounds on
// after its room has been dropped is caught. Tracks belong to the root and are not followed.
//
// Time passes only when the masher says so (40 ms a tick): a loop then counts as under way, and
// a one-shot ends by itself after a while, so that the list of live channels stays short over
// millions of events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/device.h"
#include "display/display_object.h"

namespace lumora::test {

class MashAudio final : public AudioDevice {
 public:
  // The room shown now (null when none) and its level number.
  struct Room {
    std::weak_ptr<const DisplayObject> room;
    int level = 0;
    bool building = false;  // a host is there but its room is still being made
  };
  using RoomShown = std::function<Room()>;

  MashAudio();
  void setRoomShown(RoomShown shown) { roomShown_ = std::move(shown); }

  std::shared_ptr<const SoundAsset> sound(const std::string& asset, bool music) override;
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundAsset>& sound, double volume,
                                     double pan, int repeats) override;
  void stopAll() override;

  void advance(double ms);
  // Gives the loops started while their room was still being made to the room shown now.
  void settleOwners();
  // A looping effect that still sounds though the room that started it is no longer shown; an
  // empty text when there is none.
  [[nodiscard]] std::string outlivedLoop(const DisplayObject* roomShown) const;
  [[nodiscard]] std::size_t liveChannels() const { return live_.size(); }

 private:
  class Channel;
  struct Loop {
    std::shared_ptr<Channel> channel;
    std::weak_ptr<const DisplayObject> room;
    int level = 0;
    bool ownerPending = false;
  };

  std::set<std::string> tracks_;
  RoomShown roomShown_;
  std::vector<std::shared_ptr<Channel>> live_;
  std::vector<Loop> loops_;
};

}  // namespace lumora::test
