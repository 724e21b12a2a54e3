// The main loop: a window standing for the phone's screen, its input, the game clock and the
// pictures of one stage.
//
// Guarantees:
// - The stage ticks exactly 25 times a second of real time (see TickClock); a stall drops time.
// - Every input event reaches the stage as it is read, in canvas points through the exact fit of
//   the stage's visible rectangle onto the window, so that a carried object follows the pointer
//   at the display's rate. Touch and mouse reach it as one pointer (see PointerRouter); a touch
//   never arrives a second time as a mouse event, nor the mouse as a touch.
// - Escape and the phone's back key are the back key. When no listener prevented its default
//   action, the app leaves, as a phone does.
// - Losing and regaining the focus or the foreground are one deactivation and one activation
//   (see AppPresence). A press still held at a deactivation is dropped first.
// - A picture is drawn only when the stage changed since the last one, and never while the
//   window is minimised, hidden or in the background; pictures come at most at the display's
//   rate (see PicturePacer). With nothing to draw the loop sleeps until the next event or tick.
//   The painter draws only what changed on the screen, and the whole after anything that may
//   have lost the screen's picture: the first picture of a stage, a resize, an expose, the
//   window shown again, render targets reset. A picture in which nothing drawn changed is not
//   presented.
// - The window is on a real display: where SDL finds none and would fall back to its offscreen or
//   dummy driver, open() fails instead, unless that driver was asked for by name (tests, scripted
//   runs: SDL_VIDEODRIVER=offscreen).
//
// run() drives all of this in real time. Tests drive the same loop by hand instead: pumpEvents()
// reads what is queued (including events pushed by tests), step() advances the clock by a given
// time, drawIfDirty() draws when there is something to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/device.h"
#include "display/geometry.h"
#include "platform/app_presence.h"
#include "platform/options.h"
#include "platform/picture_pacer.h"
#include "platform/pointer_cursor.h"
#include "platform/pointer_router.h"
#include "platform/tick_clock.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_WindowEvent;

namespace lumora {

class Stage;
class StagePainter;

class AppLoop {
 public:
  // Opens the window and its renderer and shows a first, empty picture at once (nearly black).
  // Null, with one
  // line naming the reason (no program name), when there is no display or no way to draw on it.
  static std::unique_ptr<AppLoop> open(const WindowOptions& options, std::string& error);
  AppLoop(const AppLoop&) = delete;
  AppLoop& operator=(const AppLoop&) = delete;
  AppLoop(AppLoop&&) = delete;
  AppLoop& operator=(AppLoop&&) = delete;
  ~AppLoop();

  // For whoever makes the canvas and the bitmap renderer on the same SDL renderer.
  [[nodiscard]] SDL_Renderer* sdlRenderer() const { return renderer_; }
  [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
  [[nodiscard]] std::uint32_t windowId() const;
  // What draws the stage's pictures (see SdlPainter); without one the loop only clears the screen.
  void setPainter(StagePainter* painter) { painter_ = painter; }
  // The colour under everything, 0xRRGGBB.
  void setClearColor(std::uint32_t rgb) { clearColor_ = rgb; }
  [[nodiscard]] std::uint32_t clearColor() const { return clearColor_; }

  // The stage that gets the ticks, the input and the pictures; null detaches it.
  void attach(Stage* stage);

  // Runs until the app is asked to exit; returns the exit status.
  int run();
  void requestExit(int status);
  [[nodiscard]] bool exitRequested() const { return exitRequested_; }
  [[nodiscard]] int exitStatus() const { return exitStatus_; }

  // Driving the loop by hand.
  void pumpEvents();
  int step(double seconds);  // returns the ticks that ran
  bool drawIfDirty();        // returns whether a picture was drawn

  // The screen in pixels (the window's drawable size).
  [[nodiscard]] ScreenSize drawableSize() const;
  [[nodiscard]] PointerCursor& cursor() { return cursor_; }
  [[nodiscard]] bool active() const { return presence_.active(); }
  [[nodiscard]] bool shown() const { return presence_.shown(); }
  [[nodiscard]] std::uint64_t pictures() const { return pictures_; }  // presented
  [[nodiscard]] std::uint64_t ticks() const { return ticks_; }
  [[nodiscard]] std::string rendererName() const;
  // Whether the window's back buffer still holds the last picture after a present, as found when
  // the window opened: a driver that copies pictures out rather than flipping buffers.
  [[nodiscard]] bool screenKeepsPicture() const { return screenKeepsPicture_; }

 private:
  AppLoop(SDL_Window* window, SDL_Renderer* renderer);

  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleBackKey();
  void handleOrientation(int sdlOrientation);
  void presence(AppPresence::Signal signal);
  void runTicks(int count);
  void waitForEvent(TickClock::Nanos longest);
  [[nodiscard]] bool wantsPicture() const;
  void draw();
  void present();  // the picture drawn, shown, and counted
  void redrawWhole();
  void readDisplayRate();
  void showFirstPicture();
  [[nodiscard]] Point toCanvas(double windowX, double windowY) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  StagePainter* painter_ = nullptr;
  Stage* stage_ = nullptr;
  std::uint32_t clearColor_ = 0x000000;
  PointerCursor cursor_;
  PointerRouter router_{cursor_};
  AppPresence presence_;
  TickClock clock_;
  PicturePacer pacer_;
  bool exitRequested_ = false;
  int exitStatus_ = 0;
  double steppedSeconds_ = 0;  // all that step() was given
  TickClock::Nanos steppedNanos_{0};
  bool screenKeepsPicture_ = false;
  bool sayFirstPicture_;
  bool whole_ = true;  // the next picture must be drawn whole
  std::uint64_t pictures_ = 0;
  std::uint64_t ticks_ = 0;
};

}  // namespace lumora
