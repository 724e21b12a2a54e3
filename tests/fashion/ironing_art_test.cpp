// The ironing's frame actions against its art, and the stops the room's course relies on.
#include "platform/asset_loader.h"
#include "scenes/fashion/ironing.h"
#include "support/frame_action_check.h"
#include "support/steering_check.h"

namespace lumora::test {
namespace {

TEST(IroningArt, TheIroningsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerIroning(library);
  expectActionsFindTheirRoom(library, Step9_Lumora::kSymbol, ironingFrameActions());
}

// The card held at "normal" must play on to its frame 5 without a stop, or the clock stays
// stopped for good; the film, the cloth and the creases hold still until the room plays them.
TEST(IroningArt, TheCardPlaysOnFromNormalToItsCallAndThePlayedPartsRestByThemselves) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const SymbolDef& card = *library.symbol("Mc_tutorial_298");
  const auto normal = card.frameOf("normal");
  ASSERT_TRUE(normal.has_value());
  EXPECT_GE(*normal, 2);
  EXPECT_LE(*normal, 4);
  for (int f = *normal; f < 5; ++f) EXPECT_FALSE(stopsOn(card, f)) << "frame " << f;
  EXPECT_TRUE(card.hasLabel("blank"));
  for (const char* resting : {"irotutorial_300", "clothpress_266", "rinkll1_270", "IroningMeter"}) {
    EXPECT_TRUE(stopsOn(*library.symbol(resting), 1)) << resting;
  }
  EXPECT_TRUE(library.symbol("irotutorial_300")->hasLabel("midLevel"));
  EXPECT_TRUE(library.symbol("rinkll1_270")->hasLabel("end"));
  EXPECT_TRUE(library.symbol("IroningMeter")->hasLabel("end"));
}

}  // namespace
}  // namespace lumora::test
