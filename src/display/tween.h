// Tweens of x, y or alpha, advanced by ticks (so a run is a pure function of its input).
//
// A tween keeps its target alive: it may outlive the level that started it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display_object.h"

namespace lumora {

enum class TweenProperty : std::uint8_t { X, Y, Alpha };
enum class TweenEase : std::uint8_t { Linear, RegularOut, BackOut };

double easeValue(TweenEase ease, double t);  // t in [0, 1]

class Tweens;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(Tweens& owner, DisplayPtr target, TweenProperty prop, double from, double to,
        double seconds, TweenEase ease);

  // (Re)starts from `from`; the finish callback runs once when the end is reached.
  void start();
  void stop();  // no finish
  void setFinish(std::function<void()> fn) { finish_ = std::move(fn); }
  void setTarget(DisplayPtr target) { target_ = std::move(target); }
  void setFrom(double v) { from_ = v; }
  void setTo(double v) { to_ = v; }

  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] const DisplayPtr& target() const { return target_; }

  // One tick; returns false once it has finished or stopped.
  bool step(double seconds);

 private:
  void apply(double v);
  Tweens& owner_;
  DisplayPtr target_;
  TweenProperty prop_;
  double from_, to_, duration_;
  TweenEase ease_;
  double elapsed_ = 0;
  bool playing_ = false;
  std::function<void()> finish_;
};

// The running tweens of a runtime.
class Tweens {
 public:
  std::shared_ptr<Tween> make(DisplayPtr target, TweenProperty prop, double from, double to,
                              double seconds, TweenEase ease);
  void run(const std::shared_ptr<Tween>& t);
  void step(double seconds);  // one tick for every running tween
  [[nodiscard]] std::size_t running() const { return running_.size(); }

 private:
  friend class Tween;
  std::vector<std::shared_ptr<Tween>> running_;
};

}  // namespace lumora
