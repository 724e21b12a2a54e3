// The frame actions of home and the hub against their art.
#include "platform/asset_loader.h"
#include "scenes/home_hub/home.h"
#include "scenes/home_hub/hub.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(RoomArt, HomesFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerHome(library);
  expectActionsFindTheirRoom(library, Step1_Lumora::kSymbol, homeFrameActions());
}

TEST(RoomArt, TheHubsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerHub(library);
  expectActionsFindTheirRoom(library, Step2_Lumora::kSymbol, hubFrameActions());
}

}  // namespace
}  // namespace lumora::test
