// The styling by pointer: what lies under the pointer goes to the recogniser on every move with
// the button held, and each release's steps move Zorie's hair on.
#include "display/runtime.h"
#include "scenes/hair_makeup/own_styling.h"

namespace lumora {
namespace {

// The markers of `guide` on Zorie's current hair frame, by their bounding boxes; none when the
// frame holds no such guide.
std::optional<GuideMarkers> markersOf(const Clip& zorie, const std::string& guide, Point at) {
  const auto* arrow = dynamic_cast<const Container*>(zorie.find(guide));
  if (arrow == nullptr) return std::nullopt;
  const auto within = [&](const char* marker) {
    const DisplayObject* m = arrow->find(marker);
    return m != nullptr && m->hitTestPoint(at, false);
  };
  return GuideMarkers{within("hitA1"), within("hitA2"), within("hitA3")};
}

}  // namespace

PointerOver Step4_Lumora::pointerOver(const Event& e) const {
  const Clip& zorie = clip("zorie");
  return {markersOf(zorie, "arr1", e.stagePoint), markersOf(zorie, "arr2", e.stagePoint),
          e.target != nullptr ? e.target->name() : ""};
}

void Step4_Lumora::onMove(const Event& e) {
  SalonRoom::onMove(e);
  if (e.buttonDown) recogniser.move(pointerOver(e));
}

void Step4_Lumora::onUp(const Event& /*e*/) {
  for (const HairStep& step : recogniser.release(clip("zorie").currentLabel())) {
    takeHairStep(step);
  }
}

}  // namespace lumora
