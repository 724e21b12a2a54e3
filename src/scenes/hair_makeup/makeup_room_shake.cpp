// The make-up room's shake hint: while the menu or the palette waits and the way back is not
// yet shown, one of its buttons, chosen at random, jitters every 50 ticks of waiting.
#include <algorithm>

#include "display/device.h"
#include "display/runtime.h"
#include "scenes/hair_makeup/makeup_room.h"

namespace lumora {
namespace {

// One of `n` with equal chances.
std::size_t oneOf(Runtime& runtime, std::size_t n) {
  const auto i = static_cast<std::size_t>(runtime.device().random() * static_cast<double>(n));
  return std::min(i, n - 1);
}

}  // namespace

void Step6_Lumora::shakeEffect() {
  if (clip("backToScreen").currentLabel() != "blank") return;
  if (clip("selectionMenuIcon").currentLabel() == "taskHere") {
    const MakeupKind& kind = makeupKinds().at(oneOf(runtime(), makeupKinds().size()));
    categoryJitter.start(*this, part(kind.button));
  }
  if (clip("subMenuIcon").currentLabel() == "subTaskLbl") {
    shadeJitter.start(*this, part(kShadeButtons.at(oneOf(runtime(), kShadeButtons.size()))));
  }
}

// A kind tapped, Done or the way back. A shade button still jittering after Done runs out its
// ticks in silence.
void Step6_Lumora::resetShakeFunction() {
  stopShakeHint();
  categoryJitter.stop(Jitter::Leave::WhereItIs);
  shadeJitter.setSound(false);
}

// A shade picked.
void Step6_Lumora::resetShakeFunction1() {
  stopShakeHint();
  shadeJitter.stop(Jitter::Leave::WhereItIs);
}

}  // namespace lumora
