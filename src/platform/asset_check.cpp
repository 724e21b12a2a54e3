/*
 * Opens for real what loading only inspects: atlas pages are decoded through SDL_image and font
 * files opened through SDL_ttf, and the first one that fails is thrown as an AssetError.
 * checkDataFolder runs the load first, because checkPages walks the pages which that load put into
 * the library, while checkFonts needs only the folder.
 */
#include "asset_check.h"

#include <SDL_image.h>

#include <string>

#include "asset_error.h"
#include "asset_loader.h"
#include "font_files.h"
#include "sdl_handles.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr int kProbeSize = 20;

std::string shown(const fs::path& file, const fs::path& dataDir) {
  return fs::path(file).lexically_relative(dataDir).generic_string();
}

// SDL_ttf's own start and stop, for the time of one check.
class TtfStarted {
 public:
  TtfStarted() {
    if (TTF_Init() != 0)
      throw AssetError(std::string("fonts: cannot start the font library: ") + TTF_GetError());
  }
  TtfStarted(const TtfStarted&) = delete;
  TtfStarted& operator=(const TtfStarted&) = delete;
  ~TtfStarted() { TTF_Quit(); }
};

}  // namespace

void checkPages(const Library& library, const fs::path& dataDir) {
  std::error_code ignored;
  // The loader stores page files as absolute paths, and lexically_relative gives an empty path
  // when only one side is absolute, so the folder is made absolute too.
  const fs::path base = fs::absolute(dataDir, ignored);
  for (const AtlasPage& page : library.pages()) {
    const std::string name = shown(page.file, base);
    const SurfaceHandle image(IMG_Load(page.file.c_str()));
    if (!image) throw AssetError(name + ": cannot decode: " + IMG_GetError());
    if (image->w != page.width || image->h != page.height) {
      throw AssetError(name + ": decodes to " + std::to_string(image->w) + "x" +
                       std::to_string(image->h) + ", the atlas says " + std::to_string(page.width) +
                       "x" + std::to_string(page.height));
    }
  }
}

void checkFonts(const fs::path& dataDir) {
  // Declared outside the loop so that the library outlasts the fonts opened in it, also when a
  // check throws.
  const TtfStarted ttf;
  for (const auto& f : kFontFiles) {
    const fs::path file = dataDir / "fonts" / f.file;
    const std::string name = shown(file, dataDir);
    if (!fs::is_regular_file(file))
      throw AssetError(name + ": missing (the " + f.weight + " font)");
    const FontHandle font(TTF_OpenFont(file.string().c_str(), kProbeSize));
    if (!font) throw AssetError(name + ": cannot open as a font: " + TTF_GetError());
  }
}

void checkDataFolder(const fs::path& dataDir, Library& library) {
  loadAssets(dataDir, library);
  checkPages(library, dataDir);
  checkFonts(dataDir);
}

}  // namespace lumora
