/*
 * Makes body and clothing symbols show the look chosen in the shared state. Each table row ties a
 * symbol to one field, and the action on frame 1 jumps to the frame that field names.
 */
#include "shell/look_symbols.h"

#include "display/library.h"
#include "shell/shell_parts.h"

namespace lumora {

const std::vector<LookSymbol>& lookSymbols() {
  using L = SharedState;
  // Symbols may share a field: with babyHair at 3, both hair symbols stop at frame 3.
  static const std::vector<LookSymbol> kSymbols{
      {"newdress_112", &L::babyDressColor, true},
      {"ZorieHairLook", &L::babyHair, true},
      {"ZorieHairLook2", &L::babyHair, true},
      {"ZorieCheekLook", &L::babyFoundationL, false},
      {"ZorieLipsLook", &L::babyLips, false},
      {"ZorieEyeLinerLook", &L::eyeLiner, false},
      {"ZorieLashesLook", &L::eyeLashesh, false},
      {"zorlegcopy_193", &L::babyLeg, true},
      {"zorleg_283", &L::babyLeg, true},
      {"shoseees_198", &L::babyShoes, false},
      {"ZRarm1copy2_199", &L::babyHand, true},
      {"ZRdressnew_200", &L::babyTopDress, false},
      {"ZRdresscopy_284", &L::babyFinalDressColor, false},
  };
  return kSymbols;
}

void registerLookSymbol(Library& library, const LookSymbol& s) {
  // The row is captured by value, so the action does not depend on the caller's object.
  library.registerAction(s.symbol, 1, [s](Clip& self) {
    self.stop();
    if (s.partsTakeNoPresses) self.setMouseChildren(false);
    self.gotoAndStop(sharedState(self).*s.look);
  });
}

void registerLookSymbols(Library& library) {
  for (const LookSymbol& s : lookSymbols()) registerLookSymbol(library, s);
}

}  // namespace lumora
