// Manifests read from text against a library of a few drawings made in code, and a runtime to
// make clips of what they define.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/clip.h"
#include "display/library.h"
#include "display/runtime.h"
#include "platform/asset_error.h"
#include "platform/manifest_loader.h"
#include "support/fake_device.h"

namespace lumora::test {

// A solid rectangle of drawing about its registration point, its corner at (x, y).
inline std::shared_ptr<DrawingDef> solid(const std::string& id, double x, double y, int width,
                                         int height, bool hitArea = false) {
  auto d = std::make_shared<DrawingDef>();
  d->id = id;
  d->bounds = {x, y, static_cast<double>(width), static_cast<double>(height)};
  d->maskWidth = width;
  d->maskHeight = height;
  d->mask.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1);
  d->hitArea = hitArea;
  return d;
}

class ManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library.addDrawing(solid("dot", -5, -5, 10, 10));
    library.addDrawing(solid("bar", 0, -2, 20, 4));
    library.addDrawing(solid("hitPad", -20, -10, 40, 20, true));
  }

  // Reads the manifests in order and finishes; the message of the AssetError, or "" when none.
  std::string load(const std::vector<std::pair<std::string, std::string>>& files) {
    try {
      ManifestLoader loader(library);
      for (const auto& [name, text] : files) loader.readText(text, name);
      loader.finish();
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
  std::string load(const std::string& yaml) { return load({{"test.yaml", yaml}}); }

  // Loads and stops the test at a failure.
  void mustLoad(const std::string& yaml) { ASSERT_EQ(load(yaml), ""); }

  // A clip of the symbol on the stage.
  ClipPtr show(const std::string& symbol) {
    if (!runtime) runtime = std::make_unique<Runtime>(library, device);
    auto clip = runtime->make(symbol);
    runtime->stage().addChild(clip);
    return clip;
  }

  Library library;
  FakeDevice device;
  std::unique_ptr<Runtime> runtime;
};

}  // namespace lumora::test
