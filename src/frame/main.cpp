// The executable: reads the command line, opens the window, sound and data beside it, and puts the
// app frame on the stage. The game itself is a module that the frame loads on the start tap.
//
// Every failure before play starts is one line on standard error naming what failed, and a
// non-zero exit.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "display/library.h"
#include "display/runtime.h"
#include "frame/analytics.h"
#include "frame/later_data.h"
#include "frame/main_class.h"
#include "platform/app_loop.h"
#include "platform/asset_loader.h"
#include "platform/data_paths.h"
#include "platform/memory_return.h"
#include "platform/module_library.h"
#include "platform/openal_audio.h"
#include "platform/options.h"
#include "platform/sdl_device.h"
#include "platform/sdl_painter.h"
#include "platform/sdl_renderer.h"

namespace {

constexpr const char* kProgram = "lumora";
constexpr int kFailure = 1;
// The start screen's own folder of the data (textures/ and assets/).
constexpr const char* kFrameFolder = "frame";

int fail(const std::string& line) {
  std::cerr << kProgram << ": " << line << '\n';
  return kFailure;
}

// Everything that lives for the run, in the order it must be made (and, reversed, dropped).
int play(const lumora::WindowOptions& window) {
  std::string error;
  const auto binDir = lumora::executableDir(error);
  if (!binDir) return fail(error);
  const lumora::DataPaths paths = lumora::dataPathsFor(*binDir);

  // Only the start screen's data loads before the window opens; the rest loads while the start
  // screen plays (see LaterData). Not beside the window's opening: the video driver may fork a
  // helper (the desktop bus's autolaunch) while it starts, and a child forked while another
  // thread holds the allocator's lock can hang before it runs anything.
  lumora::Library library = lumora::loadAssets(paths.dataDir, lumora::AssetPart{kFrameFolder});
  auto loop = lumora::AppLoop::open(window, error);
  if (!loop) return fail(error);

  lumora::SdlPainter painter(*loop, library, (paths.dataDir / "fonts").string());
  painter.preload();
  loop->setPainter(&painter);

  auto audio = lumora::OpenAlAudio::open(paths.dataDir / "sound");
  lumora::SdlRenderer bitmaps(painter.canvas());
  lumora::SdlDevice device(*loop, *audio, &bitmaps);
  lumora::FolderModuleLoader folderModules(paths.binDir);
  lumora::LaterData modules(
      library,
      [&paths, pages = library.pages()] {
        lumora::Library rest =
            lumora::loadAssetsAfter(paths.dataDir, pages, lumora::AssetPart{kFrameFolder, false});
        // What parsing left free in this thread's heap goes back, not to stay with the process.
        lumora::returnFreedMemory();
        return rest;
      },
      folderModules);
  lumora::MainClass::registerClasses(
      library, modules, lumora::Analytics(LUMORA_PROPERTY_ID, std::cout), LUMORA_PLATFORM);

  lumora::Runtime runtime(library, device);
  auto frame = runtime.makeAs<lumora::MainClass>("MainClass");
  runtime.stage().addChild(frame);
  frame->attach();
  modules.watch(runtime.stage());
  loop->attach(&runtime.stage());
  const int status = loop->run();
  loop->attach(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const lumora::ParsedOptions options = lumora::parseOptions(argc, argv);
  switch (options.action) {
    case lumora::ParsedOptions::Action::Help:
      std::cout << lumora::helpText();
      return EXIT_SUCCESS;
    case lumora::ParsedOptions::Action::Version:
      std::cout << lumora::versionLine(LUMORA_VERSION) << '\n';
      return EXIT_SUCCESS;
    case lumora::ParsedOptions::Action::Fail:
      std::cerr << kProgram << ": " << options.error << '\n';
      return lumora::ParsedOptions::kUsageStatus;
    case lumora::ParsedOptions::Action::Run:
      break;
  }
  try {
    return play(options.window);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}
