// Small symbols built in code, a runtime over them, and a log that frame actions write to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/leaves.h"
#include "display/library.h"
#include "display/runtime.h"
#include "support/fake_device.h"
#include "support/placement.h"

namespace lumora::test {

// A drawing of a solid square of `size` points with its corner at (x, y); `hole` cuts a
// square hole of that size in the middle.
inline std::shared_ptr<DrawingDef> square(const std::string& id, double size, double x = 0,
                                          double y = 0, int hole = 0) {
  auto d = std::make_shared<DrawingDef>();
  d->id = id;
  d->bounds = {x, y, size, size};
  d->maskWidth = d->maskHeight = static_cast<int>(size);
  d->mask.assign(static_cast<std::size_t>(d->maskWidth) * static_cast<std::size_t>(d->maskHeight),
                 1);
  const int from = (d->maskWidth - hole) / 2;
  for (int r = from; r < from + hole; ++r) {
    for (int c = from; c < from + hole; ++c)
      d->mask[static_cast<std::size_t>(r) * static_cast<std::size_t>(d->maskWidth) +
              static_cast<std::size_t>(c)] = 0;
  }
  return d;
}

inline Placement symbolAt(std::string symbol, std::string name, int first, int last, double x = 0,
                          double y = 0) {
  return place(ContentKind::Symbol, std::move(symbol), std::move(name), first, last, x, y);
}

inline Placement drawingAt(std::string drawing, std::string name, int first, int last, double x = 0,
                           double y = 0) {
  return place(ContentKind::Drawing, std::move(drawing), std::move(name), first, last, x, y);
}

struct SymbolOutline {
  std::string name;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;
  std::vector<std::vector<Placement>> layers;  // each layer: its spans
  std::vector<int> stops;
  bool partsTakeNoPresses = false;
  bool takesNoPresses = false;
};

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library.addDrawing(square("square", 10));
    library.addDrawing(square("ring", 30, -15, -15, 10));
    runtime = std::make_unique<Runtime>(library, device);
  }

  void define(const SymbolOutline& outline) {
    auto s = std::make_shared<SymbolDef>();
    s->name = outline.name;
    s->frameCount = outline.frames;
    s->labels = outline.labels;
    s->partsTakeNoPresses = outline.partsTakeNoPresses;
    s->takesNoPresses = outline.takesNoPresses;
    for (const auto& spans : outline.layers) s->layers.push_back(Layer{"", spans});
    for (int f : outline.stops) s->steering[f].push_back({Steering::Kind::Stop, ""});
    library.addSymbol(std::move(s));
  }

  // Every frame of the symbol writes "name:frame" to the log when it is entered.
  void logFrames(const std::string& symbol, int frames) {
    for (int f = 1; f <= frames; ++f) {
      library.registerAction(
          symbol, f, [this, symbol, f](Clip&) { log.push_back(symbol + ":" + std::to_string(f)); });
    }
  }

  ClipPtr show(const std::string& symbol) {
    auto clip = runtime->make(symbol);
    runtime->stage().addChild(clip);
    return clip;
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) runtime->stage().tick();
  }

  Library library;
  FakeDevice device;
  std::unique_ptr<Runtime> runtime;
  std::vector<std::string> log;
};

}  // namespace lumora::test
