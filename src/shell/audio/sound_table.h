// What each sound id plays: its audio asset, its own gain and whether it loops. Tracks and
// effects are two id ranges, each numbered from 0, and each table is in id order.
//
// An asset may serve more than one id (the three star sounds share one, as do the two violins);
// every id still gets its own sound object and channel.
#pragma once

#include <span>

namespace lumora {

struct SoundEntry {
  int id;
  const char* asset;  // the asset's name; its file is `<asset>.ogg` in the sound folder
  double gain;        // not clamped: above 1 is louder than the recording
  bool loop;
};

// The ten music tracks, ids 0 to 9: every one a loop at gain 0.6.
std::span<const SoundEntry> musicTable();
// The 76 sound effects, ids 0 to 75.
std::span<const SoundEntry> soundTable();

}  // namespace lumora
