// The screen's picture kept from one present to the next, so that a picture costs what changed.
//
// A software rasteriser (a driver with no GPU) pays for every pixel it covers, and a room covers
// its screen several times over; yet from one picture to the next most rooms change a blink, a
// pulse or a pointing hand. So each paint compares what the tree draws now with what it drew last
// (PictureDamage) and draws again only the areas where the two differ, onto a picture that kept
// the rest: the screen's own back buffer where a present leaves it as it was (a driver that copies
// the picture out, as software drivers do), or else a texture of the screen's size, copied to the
// screen after each paint (a GPU's swap chain, which flips between buffers). A copy of the whole
// screen costs a software driver more than most changes do, hence the first where it can be had.
//
// Guarantees: after paint() the screen shows what drawing the whole tree would show, the pixels
// inside a redrawn area being those of a whole redraw. The whole is drawn when asked (the screen
// lost its picture: first shown, resized, exposed, targets reset), when the screen's size or the
// colour under everything changed, and when the change is too large for areas to pay. When
// nothing drawn changed, nothing is drawn or copied and paint() returns false: the screen still
// shows the picture.
#pragma once

#include <cstdint>

#include "display/display_object.h"
#include "drawn_items.h"
#include "picture_damage.h"
#include "sdl_canvas.h"
#include "sdl_handles.h"

namespace lumora {

class KeptPicture {
 public:
  struct Stats {
    std::uint64_t whole = 0;        // pictures drawn whole
    std::uint64_t partial = 0;      // pictures of which only areas were drawn
    std::uint64_t unchanged = 0;    // paints that found nothing drawn changed
    long long lastPixels = 0;       // pixels drawn again in the last picture
    std::uint64_t hiddenAreas = 0;  // areas drawn from an item that hides them, not from under
  };

  // `onScreen`: the screen's back buffer keeps its picture from one present to the next.
  explicit KeptPicture(bool onScreen) : onScreen_(onScreen) {}

  // Brings the screen up to date with `root` through `view`; false when nothing drawn changed.
  bool paint(SdlCanvas& canvas, const DisplayObject& root, const Matrix& view,
             std::uint32_t background, bool whole);
  [[nodiscard]] const Stats& stats() const { return stats_; }

 private:
  bool ensureTexture(SDL_Renderer& renderer, int width, int height);
  bool ensureSize(SDL_Renderer& renderer, int width, int height);

  bool onScreen_;
  TextureHandle picture_;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t background_ = 0;
  DrawnItems before_;
  DrawnItems after_;
  PictureDamage damage_;
  Stats stats_;
};

}  // namespace lumora
