// The game's data in two parts: the start screen's own first, the rest in the background, joined
// into one library before the game module can see it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "display/runtime.h"
#include "frame/later_data.h"
#include "platform/asset_loader.h"
#include "support/fake_device.h"

namespace lumora::test {
namespace {

constexpr const char* kFrameFolder = "frame";

// Loads nothing: whether it was asked to, and whether the library was whole by then.
class CountingLoader final : public ModuleLoader {
 public:
  explicit CountingLoader(const Library& library) : library_(library) {}
  std::shared_ptr<LoadedModule> load(const std::string& /*fileName*/, std::string& error) override {
    sawWholeLibrary = library_.hasSymbol("Lumora");
    error = "no module here";
    return nullptr;
  }
  bool sawWholeLibrary = false;

 private:
  const Library& library_;
};

TEST(LaterData, TheTwoPartsJoinedAreTheWholeData) {
  Library whole = loadAssets(LUMORA_TEST_DATA_DIR);
  Library joined = loadAssets(LUMORA_TEST_DATA_DIR, AssetPart{kFrameFolder});
  EXPECT_TRUE(joined.hasSymbol("MainClass"));
  EXPECT_FALSE(joined.hasSymbol("Lumora"));  // the start screen's part has its own alone
  joined.absorb(
      loadAssetsAfter(LUMORA_TEST_DATA_DIR, joined.pages(), AssetPart{kFrameFolder, false}));

  EXPECT_EQ(joined.symbolNames(), whole.symbolNames());
  ASSERT_EQ(joined.pages().size(), whole.pages().size());
  // Every drawing lies on the same file, whatever number its page has now.
  for (const std::string& name : whole.symbolNames()) {
    for (const auto& layer : whole.symbol(name)->layers) {
      for (const auto& p : layer.spans) {
        if (p.kind != ContentKind::Drawing || !whole.hasDrawing(p.content)) continue;
        const auto a = whole.drawing(p.content);
        const auto b = joined.drawing(p.content);
        if (a->page < 0) continue;
        EXPECT_EQ(whole.pages()[static_cast<std::size_t>(a->page)].file,
                  joined.pages()[static_cast<std::size_t>(b->page)].file)
            << p.content;
      }
    }
  }
  // A part absorbed twice names what both hold.
  Library again = loadAssets(LUMORA_TEST_DATA_DIR, AssetPart{kFrameFolder});
  EXPECT_THROW(joined.absorb(std::move(again)), std::logic_error);
}

TEST(LaterData, TheRestJoinsAtATickAfterItLoadedAndTheModuleWaitsForIt) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR, AssetPart{kFrameFolder});
  const auto pages = library.pages();
  CountingLoader modules(library);
  LaterData data(
      library,
      [pages] {
        return loadAssetsAfter(LUMORA_TEST_DATA_DIR, pages, AssetPart{kFrameFolder, false});
      },
      modules);
  FakeDevice device;
  Runtime runtime(library, device);
  data.watch(runtime.stage());
  EXPECT_FALSE(library.hasSymbol("Lumora"));  // nothing is loaded before the first tick
  for (int i = 0; i < 500 && !library.hasSymbol("Lumora"); ++i) {
    runtime.stage().tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(library.hasSymbol("Lumora"));

  // No tick at all: the module's load starts the rest and waits for it.
  Library other = loadAssets(LUMORA_TEST_DATA_DIR, AssetPart{kFrameFolder});
  CountingLoader otherModules(other);
  LaterData untouched(
      other,
      [pages] {
        return loadAssetsAfter(LUMORA_TEST_DATA_DIR, pages, AssetPart{kFrameFolder, false});
      },
      otherModules);
  std::string error;
  EXPECT_EQ(untouched.load("Lumora.so", error), nullptr);
  EXPECT_TRUE(otherModules.sawWholeLibrary);
  EXPECT_EQ(error, "no module here");
}

TEST(LaterData, AFailedLoadIsThrownAtTheTickAndIsTheModuleLoadsReason) {
  Library library;
  CountingLoader modules(library);
  LaterData data(
      library, []() -> Library { throw std::runtime_error("assets/x.yaml: broken"); }, modules);
  FakeDevice device;
  Runtime runtime(library, device);
  data.watch(runtime.stage());
  bool thrown = false;
  for (int i = 0; i < 500 && !thrown; ++i) {
    try {
      runtime.stage().tick();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "assets/x.yaml: broken");
      thrown = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(thrown);
  std::string error;
  EXPECT_EQ(data.load("Lumora.so", error), nullptr);
  EXPECT_EQ(error, "assets/x.yaml: broken");
  EXPECT_FALSE(modules.sawWholeLibrary);
}

}  // namespace
}  // namespace lumora::test
