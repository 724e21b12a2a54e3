// The atelier's frame actions, and the thumbs-up's of the badge rooms, against their art.
#include "platform/asset_loader.h"
#include "scenes/fashion/designer_room.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(DesignerRoomArt, TheAteliersFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerDesignerRoom(library);
  expectActionsFindTheirRoom(library, Step7_Lumora::kSymbol, designerRoomFrameActions());
}

TEST(DesignerRoomArt, TheThumbsUpFindsEachBadgeRoomThreeHoldersUp) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerFashionRoomFrame(library);
  for (const char* room : {"Step8_Lumora", "Step9_Lumora", "Step10_Lumora", "Step11_Lumora"}) {
    SCOPED_TRACE(room);
    expectActionsFindTheirRoom(library, room, fashionRoomFrameActions());
  }
}

}  // namespace
}  // namespace lumora::test
