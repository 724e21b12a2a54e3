// The game module's entry point: the root class with every room, made for the runtime.
#include <cstring>

#include "display/library.h"
#include "display/module_interface.h"
#include "display/runtime.h"
#include "scenes/rooms/all_rooms.h"
#include "shell/lumora_root.h"

namespace {

std::shared_ptr<lumora::GameRoot> createRoot(lumora::Library& library, lumora::Runtime& runtime) {
  lumora::Lumora::registerClasses(library);
  lumora::registerAllRooms(library);
  return runtime.makeAs<lumora::Lumora>(lumora::Lumora::kSymbol);
}

constexpr lumora::ModuleClass kRootClass{&createRoot};

}  // namespace

extern "C" __attribute__((visibility("default"))) const lumora::ModuleClass* lumora_module_class(
    const char* name) {
  return std::strcmp(name, lumora::Lumora::kSymbol) == 0 ? &kRootClass : nullptr;
}
