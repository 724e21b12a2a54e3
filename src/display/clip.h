// An instance of a symbol: a container with a playhead over the symbol's shared timeline.
//
// Guarantees (the timeline rules of the runtime):
// - A goto sets playing or stopped, places the frame's children, then runs the frame's actions,
//   all before it returns; an action that redirects its own clip wins; skipped frames run nothing.
// - A goto to the frame already shown only sets playing or stopped.
// - A placement that spans the old and the new frame keeps its instance and state (backwards too);
//   any other is made anew, even under the same name.
// - A clip made or sent to a frame during a tick does not also advance in it.
// - The current label is the last one at or before the frame; frame numbers clamp at both ends.
// - A missing label is an error (std::logic_error naming symbol and label).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "container.h"
#include "symbol_def.h"

namespace lumora {

class Runtime;

class Clip : public Container {
 public:
  // What every clip is made from; subclasses take it in their constructor and pass it on.
  struct Init {
    SymbolDefPtr def;
    Runtime* runtime = nullptr;
  };
  explicit Clip(const Init& init);

  [[nodiscard]] const SymbolDef& def() const { return *def_; }
  [[nodiscard]] const std::string& symbolName() const { return def_->name; }
  [[nodiscard]] Runtime& runtime() const { return *runtime_; }

  [[nodiscard]] int currentFrame() const { return current_; }
  [[nodiscard]] int totalFrames() const { return def_->frameCount; }
  [[nodiscard]] std::string currentLabel() const { return def_->labelAt(current_); }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool hasLabel(const std::string& label) const { return def_->hasLabel(label); }

  void play();
  void stop();
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(const std::string& label);
  void nextFrame();  // stops
  void prevFrame();  // stops

  // Fully constructed, with its class's own set-up done: frame actions that call their holder
  // act only on a built holder.
  [[nodiscard]] bool isBuilt() const { return built_; }

  // One step of the playhead, by the stage's tick.
  void advance();
  [[nodiscard]] std::uint64_t lastGotoTick() const { return lastGotoTick_; }

  // The first frame's steering and actions; run once as the clip is made (children before holder).
  void runFirstFrame();

 protected:
  void childRemoved(DisplayObject* child) override;

 private:
  friend class Library;
  struct Slot {
    const Placement* placement = nullptr;
    std::weak_ptr<DisplayObject> instance;
    std::string shownKey;   // the `show` entry applied last
    bool detached = false;  // code removed the instance: the placement stays empty
  };

  [[nodiscard]] int resolve(const std::string& label) const;
  void go(int frame, bool play);
  void enterFrame(int frame);  // place children and run actions
  void placeChildren(int frame);
  void placeLayer(std::size_t layer, int frame);
  void runActions(int frame);
  void applyShow(Slot& slot, const Placement& p, int frame);
  int insertionIndex(std::size_t layer) const;

  SymbolDefPtr def_;
  Runtime* runtime_;
  int current_ = 0;  // 0 until the first frame is entered
  bool playing_ = true;
  bool built_ = false;
  std::uint64_t lastGotoTick_ = 0;
  std::vector<Slot> slots_;  // one per layer
};

using ClipPtr = std::shared_ptr<Clip>;

// The clip `levels` holders up, if it is a built T.
template <class T>
T* holderAs(const DisplayObject& self, int levels) {
  auto* h = dynamic_cast<T*>(self.holder(levels));
  if (h == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<Clip, T>) {
    if (!h->isBuilt()) return nullptr;
  }
  return h;
}

}  // namespace lumora
