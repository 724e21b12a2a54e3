// lumora-preview: any symbol of the game's art, at a label or a frame, or a contact sheet of its
// frames, drawn through the game's own renderer into a PNG file. It needs no display: with none,
// SDL's offscreen video driver is used (and SDL's software renderer where there is no GPU).
//
// Every failure is one line on standard error and a non-zero exit: 2 for a wrong command line,
// 1 for anything else (missing art, an unknown symbol or label, a file that cannot be written).
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "display/runtime.h"
#include "platform/asset_loader.h"
#include "platform/data_paths.h"
#include "platform/offscreen_renderer.h"
#include "platform/png_file.h"
#include "preview_options.h"
#include "preview_scene.h"
#include "quiet_device.h"

namespace {

constexpr const char* kProgram = "lumora-preview";

int fail(const std::string& line, int status = EXIT_FAILURE) {
  std::cerr << kProgram << ": " << line << '\n';
  return status;
}

std::filesystem::path dataDirOf(const lumora::preview::Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  std::string error;
  const auto binDir = lumora::executableDir(error);
  if (!binDir) throw std::runtime_error(error);
  return lumora::dataPathsFor(*binDir).dataDir;
}

void list(const lumora::Library& library) {
  for (const auto& name : library.symbolNames()) {
    const auto def = library.symbol(name);
    std::cout << name << "  " << def->frameCount << (def->frameCount == 1 ? " frame" : " frames");
    for (const auto& [label, frame] : def->labels) std::cout << "  " << label << "=" << frame;
    std::cout << '\n';
  }
}

int picture(const lumora::preview::Options& o, const lumora::Library& library,
            const std::filesystem::path& dataDir) {
  lumora::OffscreenRenderer renderer(library, (dataDir / "fonts").string());
  lumora::preview::QuietDevice device(renderer.renderer());
  lumora::Runtime runtime(library, device);
  const lumora::preview::Scene scene = lumora::preview::makeScene(runtime, o);
  const lumora::BitmapData shot = renderer.picture(*scene.root, scene.area, o.scale, o.background);
  std::string error;
  if (!lumora::writePng(shot, o.output, &error)) return fail(error);
  std::cout << o.output << ": " << shot.width() << "x" << shot.height() << " pixels";
  if (o.sheet) std::cout << ", " << scene.frames << (scene.frames == 1 ? " frame" : " frames");
  std::cout << '\n';
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  using lumora::preview::Options;
  const Options o = lumora::preview::parse(std::vector<std::string>(argv + 1, argv + argc));
  switch (o.action) {
    case Options::Action::Help:
      std::cout << lumora::preview::usage();
      return EXIT_SUCCESS;
    case Options::Action::Fail:
      return fail(o.error, lumora::preview::kUsageStatus);
    case Options::Action::List:
    case Options::Action::Picture:
      break;
  }
  try {
    const std::filesystem::path dataDir = dataDirOf(o);
    const lumora::Library library = lumora::loadAssets(dataDir);
    if (o.action == Options::Action::List) {
      list(library);
      return EXIT_SUCCESS;
    }
    return picture(o, library, dataDir);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}
