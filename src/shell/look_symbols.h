// The symbols that show Zorie's chosen look. Each shows the frame labelled with one look value of
// the shared state, read once, when the symbol comes into being: a Zorie drawn after a choice
// shows it, one drawn before keeps what she showed.
//
// Guarantees: a look value that names a label the symbol lacks is an error (std::logic_error).
#pragma once

#include <string>
#include <vector>

namespace lumora {

class Library;
struct SharedState;

struct LookSymbol {
  const char* symbol;
  std::string SharedState::*look;
  bool partsTakeNoPresses;  // a press on any part is a press on the look symbol itself
};

// The thirteen look symbols of Zorie's puppet.
const std::vector<LookSymbol>& lookSymbols();
void registerLookSymbols(Library& library);
// One more symbol that shows a look, such as a room's cloth in the chosen dress colour.
void registerLookSymbol(Library& library, const LookSymbol& s);

}  // namespace lumora
