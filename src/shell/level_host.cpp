/*
 * Builds the current level's object from the library and relays events to it. init() makes the
 * level before adding the listeners, and forward() turns each event type into the matching level
 * method. removeListeners() undoes both, cutting off events first and then taking the level apart.
 * step_ marks whether a level is held; while it is null, events are dropped.
 */
#include "shell/level_host.h"

#include <stdexcept>

#include "display/library.h"
#include "display/runtime.h"
#include "shell/lumora_root.h"
#include "shell/shell_parts.h"

namespace lumora {

namespace {

// The events the host listens for, in the order it adds them.
constexpr std::array<EventType, 5> kForwarded{EventType::PointerDown, EventType::EnterFrame,
                                              EventType::PointerMove, EventType::PointerOut,
                                              EventType::PointerUp};

}  // namespace

std::string Container_Lumora::levelSymbol(int level) {
  return "Step" + std::to_string(level) + "_Lumora";
}

void Container_Lumora::registerClass(Library& library) {
  if (!library.hasSymbol(kSymbol)) {
    auto def = std::make_shared<SymbolDef>();
    def->name = kSymbol;
    def->source = "level host";
    def->steering[1].push_back({Steering::Kind::Stop, ""});
    library.addSymbol(std::move(def));
  }
  library.registerClass(kSymbol,
                        [](const Init& init) { return std::make_shared<Container_Lumora>(init); });
}

void Container_Lumora::init() {
  addLevel();
  addListeners();
}

void Container_Lumora::addLevel() {
  const int level = sharedState(*this).currentLevel;
  // Outside 1 to 14, for example 15, the host stays empty without an error.
  if (level < kFirstLevel || level > kLastLevel) return;
  const std::string symbol = levelSymbols_(level);
  auto made = std::dynamic_pointer_cast<Step_Lumora>(runtime().make(symbol));
  // A symbol that exists but is not built as a Step_Lumora is a setup error, so it throws here
  // rather than leaving a dead level on screen.
  if (!made) throw std::logic_error("symbol " + symbol + " has no level class");
  step_ = made;
  // The level is on the host and stopped at frame 1 before its init() runs.
  addChild(made);
  made->gotoAndStop(1);
  made->init();
}

void Container_Lumora::addListeners() {
  for (std::size_t i = 0; i < kForwarded.size(); ++i) {
    // A nonzero id marks a live listener, so a repeated call cannot deliver events twice.
    if (listeners_[i] != 0) continue;
    listeners_[i] = addEventListener(kForwarded[i], [this](const Event& e) { forward(e); });
  }
}

bool Container_Lumora::pointerBlocked() const {
  const auto* root = dynamic_cast<const Lumora*>(parent());
  return root != nullptr && root->pauseScreenShown();
}

void Container_Lumora::forward(const Event& e) {
  // The level may drop this host, and with it itself, from inside its handler.
  const std::shared_ptr<Step_Lumora> level = step_;
  if (!level) return;
  // Ticks still pass during a pause; only pointer events are held back.
  if (e.type != EventType::EnterFrame && pointerBlocked()) return;
  switch (e.type) {
    case EventType::PointerDown:
      level->onDown(e);
      break;
    case EventType::PointerUp:
      level->onUp(e);
      break;
    case EventType::PointerMove:
      level->onMove(e);
      break;
    case EventType::PointerOut:
      level->onOut(e);
      break;
    case EventType::EnterFrame:
      level->onEnter(e);
      break;
    default:
      break;
  }
}

void Container_Lumora::removeListeners() {
  for (ListenerId& id : listeners_) {
    if (id != 0) removeEventListener(id);
    id = 0;
  }
  if (!step_) return;
  // The move leaves step_ null at once, so a repeated call returns above, while the local pointer
  // keeps the level alive through the teardown.
  const std::shared_ptr<Step_Lumora> level = std::move(step_);
  // Must come before the children are removed, because it finds the clips by walking the child
  // lists.
  stopAll(*level);
  while (level->numChildren() > 0) level->removeChildAt(0);
  removeChild(level.get());
}

void Container_Lumora::stopAll(Container& container) {
  if (auto* clip = dynamic_cast<Clip*>(&container)) clip->stop();
  for (int i = 0; i < container.numChildren(); ++i) {
    auto* child = dynamic_cast<Container*>(container.childAt(i));
    if (child == nullptr) continue;
    // Containers with children are walked recursively, which also stops them if they are clips;
    // childless clips are stopped directly.
    if (child->numChildren() > 0) {
      stopAll(*child);
    } else if (auto* clip = dynamic_cast<Clip*>(child)) {
      clip->stop();
    }
  }
}

}  // namespace lumora
