// One run of the display runtime: the library, the device, the stage, the tweens and the clock.
// Everything in the tree can reach it, also before it is on the stage.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "clip.h"
#include "stage.h"
#include "tween.h"

namespace lumora {

class Device;
class Library;

class Runtime {
 public:
  static constexpr int kTicksPerSecond = 25;
  static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

  Runtime(const Library& library, Device& device);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  Runtime(Runtime&&) = delete;
  Runtime& operator=(Runtime&&) = delete;
  ~Runtime();

  [[nodiscard]] const Library& library() const { return library_; }
  [[nodiscard]] Device& device() const { return device_; }
  [[nodiscard]] Stage& stage() const { return *stage_; }
  [[nodiscard]] Tweens& tweens() { return tweens_; }
  [[nodiscard]] std::uint64_t tick() const { return tick_; }
  void beginTick() { ++tick_; }

  // A new clip of the symbol, its first frame run.
  ClipPtr make(const std::string& symbol);
  // Objects that the game hands down to everything it makes (its shared state, its sound):
  // one of each type, owned elsewhere, provided for as long as the owner lives.
  template <class T>
  void provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  void withdraw(T* service) {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end() && std::any_cast<T*>(it->second) == service) services_.erase(it);
  }
  template <class T>
  [[nodiscard]] T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : std::any_cast<T*>(it->second);
  }

  template <class T>
  std::shared_ptr<T> makeAs(const std::string& symbol) {
    auto clip = std::dynamic_pointer_cast<T>(make(symbol));
    if (!clip) throw std::logic_error("symbol " + symbol + " is not of the expected class");
    return clip;
  }

 private:
  const Library& library_;
  Device& device_;
  Tweens tweens_;
  std::uint64_t tick_ = 0;
  std::map<std::type_index, std::any> services_;
  std::shared_ptr<Stage> stage_;
};

}  // namespace lumora
