/*
 * Passes the one library through the register function of each room in turn; a new room needs both
 * its header above and its call in this list.
 */
#include "scenes/rooms/all_rooms.h"

#include "scenes/fashion/cutting.h"
#include "scenes/fashion/designer_room.h"
#include "scenes/fashion/dress_colour.h"
#include "scenes/fashion/dressing.h"
#include "scenes/fashion/ironing.h"
#include "scenes/fashion/stitching.h"
#include "scenes/hair_makeup/makeup_room.h"
#include "scenes/hair_makeup/own_styling.h"
#include "scenes/hair_makeup/phone_call.h"
#include "scenes/hair_makeup/salon.h"
#include "scenes/home_hub/home.h"
#include "scenes/home_hub/hub.h"
#include "scenes/studio/photo_session.h"
#include "scenes/studio/studio.h"

namespace lumora {

void registerAllRooms(Library& library) {
  registerHome(library);
  registerHub(library);
  registerSalon(library);
  registerOwnStyling(library);
  registerPhoneCall(library);
  registerMakeupRoom(library);
  registerDesignerRoom(library);
  registerDressColour(library);
  registerIroning(library);
  registerCutting(library);
  registerStitching(library);
  registerDressing(library);
  // Studio and shoot hand over to each other by level number, 13 to 14 and back, so the two
  // registrations belong together. Each gives the library a factory for its class, then its
  // animations' frame actions.
  registerStudio(library);
  registerPhotoSession(library);
}

}  // namespace lumora
