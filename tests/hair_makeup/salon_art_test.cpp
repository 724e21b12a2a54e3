// The salon's frame actions, its own and the shared salon's, against its art.
#include "platform/asset_loader.h"
#include "scenes/hair_makeup/salon.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(SalonArt, TheSalonsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerSalon(library);
  expectActionsFindTheirRoom(library, Step3_Lumora::kSymbol, salonFrameActions());
  expectActionsFindTheirRoom(library, Step3_Lumora::kSymbol, salonSharedFrameActions());
}

}  // namespace
}  // namespace lumora::test
