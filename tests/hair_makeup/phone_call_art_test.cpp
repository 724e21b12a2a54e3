// The waiting corner's frame actions against its art.
#include "platform/asset_loader.h"
#include "scenes/hair_makeup/phone_call.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(PhoneCallArt, TheCornersFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerPhoneCall(library);
  expectActionsFindTheirRoom(library, Step5_Lumora::kSymbol, phoneCallFrameActions());
}

}  // namespace
}  // namespace lumora::test
