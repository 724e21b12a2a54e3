#include "clip.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "leaves.h"
#include "library.h"
#include "runtime.h"

namespace lumora {

namespace {

bool isNumber(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

Clip::Clip(const Init& init) : def_(init.def), runtime_(init.runtime) {
  if (!def_ || runtime_ == nullptr) throw std::logic_error("a clip needs a symbol and a runtime");
  slots_.resize(def_->layers.size());
  setMouseChildren(!def_->partsTakeNoPresses);
  setMouseEnabled(!def_->takesNoPresses);
  lastGotoTick_ = runtime_->tick();
  // Children exist before any subclass constructor runs; their first frames run as they are made,
  // before this clip's own (which the library runs once the clip is fully built).
  current_ = 1;
  placeChildren(1);
}

int Clip::resolve(const std::string& label) const {
  if (isNumber(label)) return std::stoi(label);
  if (auto f = def_->frameOf(label)) return *f;
  throw std::logic_error("symbol " + def_->name + " has no label \"" + label + "\"");
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }
void Clip::gotoAndPlay(int frame) { go(frame, true); }
void Clip::gotoAndStop(int frame) { go(frame, false); }
void Clip::gotoAndPlay(const std::string& label) { go(resolve(label), true); }
void Clip::gotoAndStop(const std::string& label) { go(resolve(label), false); }
void Clip::nextFrame() { go(current_ + 1, false); }
void Clip::prevFrame() { go(current_ - 1, false); }

void Clip::go(int frame, bool play) {
  frame = std::clamp(frame, 1, def_->frameCount);
  playing_ = play;
  lastGotoTick_ = runtime_->tick();
  if (frame == current_) return;
  enterFrame(frame);
}

void Clip::advance() {
  if (!playing_ || def_->frameCount <= 1) return;
  enterFrame(current_ >= def_->frameCount ? 1 : current_ + 1);
}

void Clip::runFirstFrame() { runActions(1); }

void Clip::enterFrame(int frame) {
  current_ = frame;
  placeChildren(frame);
  runActions(frame);
}

void Clip::placeChildren(int frame) {
  for (std::size_t i = 0; i < slots_.size(); ++i) placeLayer(i, frame);
}

void Clip::childRemoved(DisplayObject* child) {
  for (auto& slot : slots_) {
    if (slot.instance.lock().get() == child) slot.detached = true;
  }
}

int Clip::insertionIndex(std::size_t layer) const {
  // Below the lowest child of a higher layer; else above the highest of a lower one; else bottom.
  int best = -1;
  for (std::size_t j = layer + 1; j < slots_.size(); ++j) {
    if (slots_[j].detached) continue;
    const int i = childIndex(slots_[j].instance.lock().get());
    if (i >= 0 && (best < 0 || i < best)) best = i;
  }
  if (best >= 0) return best;
  for (std::size_t j = 0; j < layer; ++j) {
    if (slots_[j].detached) continue;
    best = std::max(best, childIndex(slots_[j].instance.lock().get()));
  }
  return best + 1;
}

namespace {

// The `show` entry in force at a frame: the last at or before it.
const std::pair<const int, std::string>* showAt(const Placement& p, int frame) {
  auto it = p.show.upper_bound(frame);
  if (it == p.show.begin()) return nullptr;
  return &*std::prev(it);
}

}  // namespace

void Clip::placeLayer(std::size_t layer, int frame) {
  const Placement* want = def_->layers[layer].at(frame);
  Slot& slot = slots_[layer];
  DisplayPtr instance = slot.instance.lock();
  if (want != nullptr && slot.placement == want) {
    // The same placement goes on: keep the instance and its state (unless code took it away).
    if (slot.detached || !instance) return;
    const Keyframe k = want->at(frame);
    instance->applyTimeline(k.transform, k.alpha);
    applyShow(slot, *want, frame);
    return;
  }
  if (instance && !slot.detached && instance->parent() == this) {
    removeChild(instance.get());
  }
  slot = Slot{};
  if (want == nullptr) return;

  DisplayPtr child;
  ClipPtr childClip;
  const Library& lib = runtime_->library();
  switch (want->kind) {
    case ContentKind::Drawing:
      child = std::make_shared<Drawing>(lib.drawing(want->content));
      break;
    case ContentKind::Text:
      child = std::make_shared<TextField>(want->text);
      break;
    case ContentKind::Symbol:
      childClip = lib.make(want->content, *runtime_, false);
      child = childClip;
      break;
  }
  child->setName(want->name);
  if (want->takesNoPresses) child->setMouseEnabled(false);
  const Keyframe k = want->at(frame);
  child->applyTimeline(k.transform, k.alpha);
  addChildAt(child, insertionIndex(layer));
  slot.placement = want;
  slot.instance = child;
  if (childClip) childClip->runFirstFrame();
  // The child's first frame may have sent this clip elsewhere already.
  if (slot.placement == want) applyShow(slot, *want, frame);
}

void Clip::applyShow(Slot& slot, const Placement& p, int frame) {
  const auto* entry = showAt(p, frame);
  if (entry == nullptr) return;
  const std::string key = std::to_string(entry->first) + ":" + entry->second;
  if (key == slot.shownKey) return;
  slot.shownKey = key;
  if (auto c = std::dynamic_pointer_cast<Clip>(slot.instance.lock())) c->gotoAndStop(entry->second);
}

void Clip::runActions(int frame) {
  // An action may drop this clip from its holder: keep it alive until the frame is done.
  const auto keep = weak_from_this().lock();
  if (auto it = def_->steering.find(frame); it != def_->steering.end()) {
    for (const Steering& s : it->second) {
      switch (s.kind) {
        case Steering::Kind::Stop:
          playing_ = false;
          break;
        case Steering::Kind::Play:
          playing_ = true;
          break;
        case Steering::Kind::GotoAndPlay:
          go(resolve(s.target), true);
          break;
        case Steering::Kind::GotoAndStop:
          go(resolve(s.target), false);
          break;
      }
      if (current_ != frame) return;  // redirected: the new frame's actions have run instead
    }
  }
  if (const FrameAction* action = runtime_->library().action(def_->name, frame)) (*action)(*this);
}

}  // namespace lumora
