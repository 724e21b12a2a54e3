// Every room of the game, registered in one place: the game module and the tests that play the
// whole story register the same list.
#pragma once

namespace lumora {

class Library;

// Registers the level classes of every room and the art that they register with them.
void registerAllRooms(Library& library);

}  // namespace lumora
