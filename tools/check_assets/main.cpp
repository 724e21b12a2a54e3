// lumora-check-assets DATA: loads a built data folder as the game does (every sheet's atlas and
// masks, every manifest), decodes every atlas page and opens every font. Quiet when all is well;
// otherwise one line, `file: name: problem`, and exit status 1, so that the build stops there.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "display/library.h"
#include "platform/asset_check.h"
#include "platform/asset_error.h"

namespace {

constexpr int kBroken = 1;
constexpr int kUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora-check-assets DATA_FOLDER\n");
    return kUsage;
  }
  try {
    lumora::Library library;
    lumora::checkDataFolder(argv[1], library);
    return 0;
  } catch (const lumora::AssetError& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (const std::exception& e) {
    // Anything else is a fault of the loader, but the build still gets one line.
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
  }
  return kBroken;
}
