// The dressing's art against its code: the reactions' frame actions find their frames and the
// room, the reactions rest where the room listens (the clapping loops), the garments lie clear of
// every place on Zorie, and her figure has a frame for every look the room writes.
#include "platform/asset_loader.h"
#include "scenes/fashion/dressing.h"
#include "scenes/fashion/dressing_garments.h"
#include "support/frame_action_check.h"
#include "support/steering_check.h"

namespace lumora::test {
namespace {

TEST(DressingArt, TheReactionsFrameActionsFindTheirFramesAndTheRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerDressing(library);
  expectActionsFindTheirRoom(library, Step12_Lumora::kSymbol, dressingFrameActions());
}

TEST(DressingArt, EachReactionRestsOnTheFrameThatEndsItAndTheClappingLoops) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const std::pair<const char*, int> ends[] = {{"dressingThumbAnim", 20},
                                              {"dressingWowAnim", 13},
                                              {"dressingNoAnim", 18},
                                              {"dressingWrongAnim", 20}};
  for (const auto& [symbol, frame] : ends) {
    EXPECT_TRUE(stopsOn(*library.symbol(symbol), frame)) << symbol;
  }
  const SymbolDef& clap = *library.symbol("dressingClapAnim");
  for (int f = 1; f <= clap.frameCount; ++f) EXPECT_FALSE(stopsOn(clap, f)) << f;
  const SymbolDef& zorie = *library.symbol("DressingZorie");
  for (const char* label : {"normal", "watingExp1", "thumbAnim", "calpAnim", "wowAnim", "noAnim",
                            "wrongAnim", "laugh"}) {
    EXPECT_TRUE(zorie.hasLabel(label)) << label;
  }
}

TEST(DressingArt, HerFigureHasAFrameForEveryLookTheRoomWrites) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const std::pair<const char*, std::vector<const char*>> looks[] = {
      {"DressingFigureDress", {"normal", "finalDress"}},
      {"DressingFigureLegs", {"normal", "finalPantD", "extraOrdnery"}},
      {"DressingFigureShoes", {"normal", "finalShoes"}},
      {"ZRdressnew_200",
       {"normal", "yellowTop", "redJacket", "beltDress", "necklessDress", "finalDress"}},
  };
  for (const auto& [symbol, labels] : looks) {
    for (const char* label : labels) {
      EXPECT_TRUE(library.symbol(symbol)->hasLabel(label)) << symbol << " " << label;
    }
  }
}

}  // namespace
}  // namespace lumora::test
