// The game module's entry point: the one place that knows every class of the game.
#include <cstring>

#include "display/library.h"
#include "display/module_interface.h"
#include "display/runtime.h"
#include "scenes/fashion/designer_room.h"
#include "scenes/fashion/dress_colour.h"
#include "scenes/fashion/ironing.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "scenes/hair_makeup/own_styling.h"
#include "scenes/hair_makeup/phone_call.h"
#include "scenes/hair_makeup/salon.h"
#include "scenes/home_hub/home.h"
#include "scenes/home_hub/hub.h"
#include "shell/lumora_root.h"

namespace {

std::shared_ptr<lumora::GameRoot> createRoot(lumora::Library& library, lumora::Runtime& runtime) {
  lumora::Lumora::registerClasses(library);
  lumora::registerHome(library);
  lumora::registerHub(library);
  lumora::registerSalon(library);
  lumora::registerOwnStyling(library);
  lumora::registerPhoneCall(library);
  lumora::registerMakeupRoom(library);
  lumora::registerDesignerRoom(library);
  lumora::registerDressColour(library);
  lumora::registerIroning(library);
  return runtime.makeAs<lumora::Lumora>(lumora::Lumora::kSymbol);
}

constexpr lumora::ModuleClass kRootClass{&createRoot};

}  // namespace

extern "C" __attribute__((visibility("default"))) const lumora::ModuleClass* lumora_module_class(
    const char* name) {
  return std::strcmp(name, lumora::Lumora::kSymbol) == 0 ? &kRootClass : nullptr;
}
