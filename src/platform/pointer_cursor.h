// The system pointer. The game may ask to hide it (it draws a hand of its own), but a mouse's
// pointer stays visible whatever the game asks, so that whoever plays with a mouse is never left
// without one. The request is kept, and applies as soon as the player turns to touch.
//
// Over a button the pointer may be a hand; where the system has no hand shape it stays an arrow.
// The shapes are the system's own and are freed by close(), which must run before the video
// subsystem goes (it would free them itself, and then again here).
#pragma once

struct SDL_Cursor;

namespace lumora {

class PointerCursor {
 public:
  // Shows the system pointer, so that what is remembered is what the system does.
  PointerCursor();
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;
  PointerCursor(PointerCursor&&) = delete;
  PointerCursor& operator=(PointerCursor&&) = delete;
  ~PointerCursor();

  void request(bool visible);
  void mouseUsed();
  void touchUsed();
  void setHand(bool hand);
  void close();

  [[nodiscard]] bool requested() const { return requested_; }
  [[nodiscard]] bool mouseInUse() const { return mouse_; }
  [[nodiscard]] bool shown() const { return requested_ || mouse_; }
  [[nodiscard]] bool hand() const { return hand_; }
  // What the system itself does now, asked of it rather than remembered.
  [[nodiscard]] static bool systemShows();

 private:
  // A system shape, made on first use; `tried` keeps a system that has none from being asked again.
  struct Shape {
    SDL_Cursor* cursor = nullptr;
    bool tried = false;
  };
  void apply();
  static void release(Shape& shape);

  bool requested_ = true;
  // A desktop has a mouse until a touch says otherwise.
  bool mouse_ = true;
  bool applied_ = true;
  bool hand_ = false;
  Shape handShape_;
  Shape arrowShape_;
};

}  // namespace lumora
