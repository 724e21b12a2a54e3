// The make-up room's frame actions and its shades against its art: every shade a kind can write
// must be a label of each picture that shows it, or a look symbol would fail when it is made.
#include "platform/asset_loader.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(MakeupRoomArt, TheRoomsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerMakeupRoom(library);
  expectActionsFindTheirRoom(library, Step6_Lumora::kSymbol, makeupRoomFrameActions());
}

// Per kind: its slot in the palette, its carried tool, the tool in the artist's hand and the
// look symbol on Zorie's face.
struct ShadePictures {
  MakeupKindIndex kind;
  std::vector<const char*> symbols;
};

TEST(MakeupRoomArt, EveryShadeIsALabelOfEveryPictureThatShowsIt) {
  const Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const ShadePictures table[] = {
      {kFoundation,
       {"MakeupShadeFoundation", "MakeupFoundationCarried", "MakeupBrushTool", "ZorieCheekLook"}},
      {kEyeLashes,
       {"MakeupShadeLashes", "MakeupLashesCarried", "MakeupWandTool", "ZorieLashesLook"}},
      {kEyeLiner,
       {"MakeupShadeLiner", "MakeupLinerCarried", "MakeupPencilTool", "ZorieEyeLinerLook"}},
      {kLipstick,
       {"MakeupShadeLipstick", "MakeupLipstickCarried", "MakeupLipstickTool", "ZorieLipsLook"}},
  };
  for (const ShadePictures& row : table) {
    const MakeupKind& kind = makeupKinds().at(row.kind);
    for (const char* symbol : row.symbols) {
      for (int n = 1; n <= kShadesPerKind; ++n) {
        EXPECT_TRUE(library.symbol(symbol)->hasLabel(shadeLabel(kind, n)))
            << symbol << " lacks " << shadeLabel(kind, n);
      }
    }
    EXPECT_TRUE(library.symbol(row.symbols.front())->hasLabel("blank")) << "the empty slot";
    EXPECT_TRUE(library.symbol("MakeupShadeButton")->hasLabel(kind.frame));
  }
}

}  // namespace
}  // namespace lumora::test
