#include "tween.h"

#include <algorithm>

namespace lumora {

double easeValue(TweenEase ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case TweenEase::Linear:
      return t;
    case TweenEase::RegularOut:
      return 1 - (1 - t) * (1 - t);
    case TweenEase::BackOut: {
      constexpr double kOvershoot = 1.70158;
      const double u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
  }
  return t;
}

Tween::Tween(Tweens& owner, DisplayPtr target, TweenProperty prop, double from, double to,
             double seconds, TweenEase ease)
    : owner_(owner),
      target_(std::move(target)),
      prop_(prop),
      from_(from),
      to_(to),
      duration_(seconds),
      ease_(ease) {}

void Tween::apply(double v) {
  if (!target_) return;
  switch (prop_) {
    case TweenProperty::X:
      target_->setX(v);
      break;
    case TweenProperty::Y:
      target_->setY(v);
      break;
    case TweenProperty::Alpha:
      target_->setAlpha(v);
      break;
  }
}

void Tween::start() {
  elapsed_ = 0;
  playing_ = true;
  apply(from_);
  owner_.run(shared_from_this());
}

void Tween::stop() { playing_ = false; }

bool Tween::step(double seconds) {
  if (!playing_) return false;
  elapsed_ += seconds;
  // Ticks add up in floating point: a flight of 0.4 s ends on its tenth tick, not its eleventh.
  constexpr double kSlack = 1e-9;
  const double t = elapsed_ + kSlack >= duration_ ? 1 : elapsed_ / duration_;
  apply(from_ + (to_ - from_) * easeValue(ease_, t));
  if (t < 1) return true;
  playing_ = false;
  if (finish_) {
    const auto keep = shared_from_this();  // the callback may drop the last other reference
    finish_();
  }
  return false;
}

std::shared_ptr<Tween> Tweens::make(DisplayPtr target, TweenProperty prop, double from, double to,
                                    double seconds, TweenEase ease) {
  return std::make_shared<Tween>(*this, std::move(target), prop, from, to, seconds, ease);
}

void Tweens::run(const std::shared_ptr<Tween>& t) {
  if (std::find(running_.begin(), running_.end(), t) == running_.end()) running_.push_back(t);
}

void Tweens::step(double seconds) {
  // Tweens started by a finish callback begin with the next tick.
  const auto current = running_;
  for (const auto& t : current) {
    if (!t->step(seconds)) std::erase(running_, t);
  }
  // A finished tween restarted by its own callback is playing again: keep it.
  for (const auto& t : current) {
    if (t->isPlaying() && std::find(running_.begin(), running_.end(), t) == running_.end()) {
      running_.push_back(t);
    }
  }
}

}  // namespace lumora
