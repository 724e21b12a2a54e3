/*
 * Builds the display tree to be pictured and chooses the rectangle of it that the picture covers.
 * makeScene() turns the options into frame numbers, then single() places one clip, or sheet() lays
 * out a grid of shaded cells, clips and captions. Clips are stopped at their frame before play()
 * runs any ticks. Positions and areas are in points; the scale matters here only for captions and
 * gaps, which are divided by it to keep their size in pixels. A request that can't be met throws
 * std::runtime_error.
 */
#include "preview_scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/leaves.h"
#include "display/library.h"

namespace lumora::preview {

namespace {

// Caption height, caption size and gap are in pixels and are divided by the scale before use: at
// scale 0.5 the 14 becomes 28 points, which is drawn as 14 pixels again.
constexpr double kCaptionHeight = 22;
constexpr double kCaptionSize = 14;
constexpr std::uint32_t kCaptionColour = 0x3d2038;
constexpr double kGap = 6;
constexpr std::uint32_t kCellColour = 0xFFEFEFEF;

// The bounds of what is drawn, as the renderer walks the tree: visible objects only, no hit areas.
Rect drawnBounds(const DisplayObject& o, const Matrix& m) {
  // A hidden object takes its whole subtree with it. `m` leads from the object's own space to the
  // result's, so the object passed in first is measured without its own position.
  if (!o.visible()) return {};
  if (const auto* d = dynamic_cast<const Drawing*>(&o)) {
    return d->def().hitArea ? Rect{} : m.apply(d->contentBounds());
  }
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    Rect r;
    for (const auto& child : c->children()) {
      r = r.united(drawnBounds(*child, m * child->localMatrix()));
    }
    return r;
  }
  return m.apply(o.contentBounds());
}

// Out to whole points, then the margin around.
Rect padded(const Rect& r, double margin) {
  // For x 1.3, width 10.4 and margin 8, the left edge is 1 - 8 = -7 and the right edge 12 + 8 =
  // 20, so the width is 27.
  const double left = std::floor(r.x) - margin;
  const double top = std::floor(r.y) - margin;
  return {left, top, std::ceil(r.x + r.width) + margin - left,
          std::ceil(r.y + r.height) + margin - top};
}

// The frames to show: one, or every frame (of one label) for a sheet.
std::vector<int> framesOf(const SymbolDef& def, const Options& o) {
  int first = 1;
  int last = def.frameCount;
  if (o.label) {
    const auto start = def.frameOf(*o.label);
    if (!start) throw std::runtime_error(def.name + " has no label \"" + *o.label + "\"");
    first = *start;
    // A label's run ends just before the first listed label with a later frame, so this relies on
    // labels being listed in frame order. With idle=1 and walk=5 in 12 frames, idle gives 1 to 4
    // and walk 5 to 12. Another label on the same frame doesn't cut the run.
    for (const auto& [name, frame] : def.labels) {
      if (frame > first) {
        last = frame - 1;
        break;
      }
    }
    if (!o.sheet) last = first;
  } else if (o.frame) {
    // Only the upper end is checked; parse() has already refused frames below 1.
    if (*o.frame > def.frameCount) {
      throw std::runtime_error(def.name + " has " + std::to_string(def.frameCount) +
                               " frames, not " + std::to_string(*o.frame));
    }
    first = last = *o.frame;
  } else if (!o.sheet) {
    last = first;
  }
  std::vector<int> frames;
  for (int f = first; f <= last; ++f) frames.push_back(f);
  return frames;
}

// Makes a new clip on each call, so the cells of a sheet can show different frames at once. The
// clip is stopped, so later ticks move what is nested in it and not the clip itself.
ClipPtr clipAt(Runtime& runtime, const std::string& symbol, int frame) {
  ClipPtr clip = runtime.make(symbol);
  clip->gotoAndStop(frame);
  return clip;
}

std::string captionOf(const SymbolDef& def, int frame) {
  std::string caption = std::to_string(frame);
  for (const auto& [name, at] : def.labels) {
    if (at == frame) caption += "  " + name;
  }
  return caption;
}

// Captions keep their size in pixels whatever the scale, so that a small sheet stays readable.
std::shared_ptr<TextField> caption(const std::string& text, double width, double scale) {
  TextStyle style;
  style.font = "medium";
  style.size = kCaptionSize / scale;
  style.color = kCaptionColour;
  style.align = TextStyle::Align::Center;
  style.width = width;
  style.height = kCaptionHeight / scale;
  style.text = text;
  return std::make_shared<TextField>(style);
}

int columnsFor(const Options& o, std::size_t count, const Rect& cell, double captionHeight,
               double gap) {
  // The width, columns * (cell.width + gap), should equal the height, count / columns *
  // (cell.height + captionHeight + gap), so columns is the root of count * ratio. Twelve cells of
  // 94 by 272 with a caption of 22 and a gap of 6 have a ratio of 300 / 100 = 3, giving 6 columns
  // and 2 rows, 600 by 600.
  if (o.columns > 0) return o.columns;
  // About as wide as high overall.
  const double ratio = (cell.height + captionHeight + gap) / (cell.width + gap);
  const auto n = static_cast<double>(count);
  return std::clamp(static_cast<int>(std::lround(std::sqrt(n * ratio))), 1,
                    static_cast<int>(count));
}

void play(Runtime& runtime, const std::shared_ptr<Container>& root, int ticks) {
  if (ticks == 0) return;
  // The root must be on the stage for its ticks to reach the clips, and it stays there afterwards.
  runtime.stage().addChild(root);
  for (int i = 0; i < ticks; ++i) runtime.stage().tick();
}

Scene single(Runtime& runtime, const Options& o, int frame) {
  Scene scene;
  scene.root = std::make_shared<Container>();
  scene.root->addChild(clipAt(runtime, o.symbol, frame));
  // Ticks come before measuring, so that the area fits what the nested animations show by then.
  play(runtime, scene.root, o.ticks);
  if (o.area) {
    scene.area = *o.area;
    return scene;
  }
  const Rect drawn = drawnBounds(*scene.root, Matrix{});
  if (drawn.empty()) {
    throw std::runtime_error(o.symbol + " draws nothing at frame " + std::to_string(frame) +
                             "; give --area X,Y,W,H to picture it anyway");
  }
  scene.area = padded(drawn, o.margin);
  return scene;
}

Scene sheet(Runtime& runtime, const Options& o, const std::vector<int>& frames) {
  const SymbolDef& def = *runtime.library().symbol(o.symbol);
  std::vector<ClipPtr> clips;
  clips.reserve(frames.size());
  for (const int f : frames) clips.push_back(clipAt(runtime, o.symbol, f));

  // Every cell shows the same area, so that the registration point stays put from cell to cell.
  Rect cell;
  if (o.area) {
    cell = *o.area;
  } else {
    Rect drawn;
    // One union over all the frames gives a cell large enough for the largest of them.
    for (const auto& c : clips) drawn = drawn.united(drawnBounds(*c, Matrix{}));
    if (drawn.empty()) {
      throw std::runtime_error(o.symbol + " draws nothing on these frames; give --area X,Y,W,H");
    }
    cell = padded(drawn, o.margin);
  }
  const double captionHeight = kCaptionHeight / o.scale;
  const double gap = kGap / o.scale;
  const int columns = columnsFor(o, frames.size(), cell, captionHeight, gap);
  const double stepX = cell.width + gap;
  const double stepY = cell.height + captionHeight + gap;

  Scene scene;
  scene.root = std::make_shared<Container>();
  scene.frames = static_cast<int>(frames.size());
  // All cells share this bitmap. Its size is rounded up because a bitmap has whole pixels while an
  // --area may have fractions.
  auto shade = std::make_shared<BitmapData>(static_cast<int>(std::ceil(cell.width)),
                                            static_cast<int>(std::ceil(cell.height)), kCellColour);
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const double x = column * stepX;
    const double y = row * stepY;
    auto back = std::make_shared<Bitmap>(shade);
    back->setPosition(x, y);
    scene.root->addChild(back);
    // Moves the cell's corner, not the symbol's origin, to x, y: with cell.x at -50 and x at 106
    // the clip sits at 156, and its own point -50 falls on 106. The shade is added first so that
    // it lies beneath the clip.
    clips[i]->setPosition(x - cell.x, y - cell.y);
    scene.root->addChild(clips[i]);
    auto text = caption(captionOf(def, frames[i]), cell.width, o.scale);
    text->setPosition(x, y + cell.height);
    scene.root->addChild(text);
  }
  play(runtime, scene.root, o.ticks);
  // Rounds up for a last row that is not full: 7 clips in 3 columns make (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(clips.size()) + columns - 1) / columns;
  // Each step already ends in a gap, so one more is added for the left and top edges. With 3
  // columns of 100 and a gap of 6, the area runs from -6 to 318 and the last cell ends at 312.
  scene.area = {-gap, -gap, columns * stepX + gap, rows * stepY + gap};
  return scene;
}

}  // namespace

// Expects options that parse() accepted, since the scale is divided by. Without --sheet,
// framesOf() returns exactly one frame, which front() takes.
Scene makeScene(Runtime& runtime, const Options& options) {
  const SymbolDef& def = *runtime.library().symbol(options.symbol);
  const std::vector<int> frames = framesOf(def, options);
  if (!options.sheet) return single(runtime, options, frames.front());
  return sheet(runtime, options, frames);
}

}  // namespace lumora::preview
