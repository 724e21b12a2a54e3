// A weak handle to a display object: it reads as null once the object is gone, so a room that
// outlives its children (a flight or a frame action that calls back after the host emptied it)
// never touches freed memory.
#pragma once

#include <memory>

#include "display/display_object.h"

namespace lumora {

template <class T>
class Held {
 public:
  Held() = default;
  Held(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
  Held(T* object) {        // NOLINT(google-explicit-constructor)
    if (object != nullptr) ref_ = object->weak_from_this();
  }

  // The object, or null once it is gone. Someone else owns it, so the pointer stays good for
  // as long as the caller's step runs.
  [[nodiscard]] T* get() const { return static_cast<T*>(ref_.lock().get()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Held& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Held& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<DisplayObject> ref_;
};

}  // namespace lumora
