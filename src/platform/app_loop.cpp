#include "platform/app_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "display/stage.h"
#include "platform/driver_hold.h"
#include "platform/exact_fit.h"
#include "platform/memory_return.h"
#include "platform/stage_painter.h"
#include "platform/video_driver.h"

namespace lumora {

namespace {

constexpr const char* kTitle = "Lumora";
// Set, the loop says on standard error when it has presented the first picture of a stage (for
// the benchmark, which times a start with it).
constexpr const char* kSayFirstPicture = "LUMORA_SAY_FIRST_PICTURE";

// Each input reaches the game once: no mouse events made up from touches, nor touches from the
// mouse. Events that still come (pushed, or from a system that ignores the hints) are filtered by
// their device id as well.
void setInputHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The phone's back key must reach the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The canvas is landscape; on a phone the system keeps it so.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

// With no GPU, the GL driver rasterises on the CPU, by default on a thread for every core, and
// every one of them takes part in every picture. Most pictures of the game draw again a few small
// areas (KeptPicture), for which waking that many threads costs more than the drawing: at 1200 x
// 720 on 15 cores, the start screen and the pause screen took some 40% less CPU with three
// threads than with one a core; two cost no less than three, and drew the benchmark's slowest
// pictures (its 99th percentile) in 12.7 ms against 8.5. A number set in the environment wins;
// a GPU's driver reads none of this.
constexpr const char* kRasteriserThreads = "LP_NUM_THREADS";
constexpr const char* kFewRasteriserThreads = "3";

void askForFewRasteriserThreads() {
  ::setenv(kRasteriserThreads, kFewRasteriserThreads, /*overwrite=*/0);
}

// The game draws in two dimensions and never tests depth or stencil, but SDL asks the driver for
// a depth buffer by default, and a software rasteriser keeps one the screen's size and spends
// time on it in every picture even with the test off. Without it, at 1200 x 720: 3.4 MB less
// memory, and a picture of one opaque page over the whole screen took 2.97 ms of CPU against 3.43,
// a blended one 3.9 against 4.3.
void askForNoDepthBuffer() {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::uint32_t windowFlags(const WindowOptions& options) {
  std::uint32_t flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return flags;
}

// Accelerated with vsync where there is a GPU or GL; SDL's software renderer where there is not,
// which is slower but still shows the game.
SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_Renderer* r =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r == nullptr) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return r;
}

Orientation fromSdl(int orientation) {
  switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE:
      return Orientation::RotatedRight;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return Orientation::RotatedLeft;
    case SDL_ORIENTATION_PORTRAIT:
      return Orientation::Default;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return Orientation::UpsideDown;
    default:
      return Orientation::Unknown;
  }
}

std::uint8_t channel(std::uint32_t rgb, int shift) {
  return static_cast<std::uint8_t>((rgb >> shift) & 0xFFU);
}

}  // namespace

std::unique_ptr<AppLoop> AppLoop::open(const WindowOptions& options, std::string& error) {
  returnLargeBlocks();           // before the driver and the pages
  askForFewRasteriserThreads();  // before the driver starts and reads it
  setInputHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the variable of that name, too
  if (noDisplayBehind(driver != nullptr ? driver : "", asked != nullptr ? asked : "")) {
    error = "no display to open a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  askForNoDepthBuffer();  // before the window and the renderer's context
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, windowFlags(options));
  if (window == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = createRenderer(window);
  if (renderer == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  keepVideoDriverLoaded();  // for the whole run: painters and bitmaps draw through it
  std::unique_ptr<AppLoop> loop(new AppLoop(window, renderer));
  loop->readDisplayRate();
  // The window shows a clean screen from the start, not whatever its memory held.
  loop->showFirstPicture();
  return loop;
}

AppLoop::AppLoop(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      sayFirstPicture_(std::getenv(kSayFirstPicture) != nullptr) {}

AppLoop::~AppLoop() {
  cursor_.close();  // before the video subsystem, which would free the shapes itself
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t AppLoop::windowId() const { return SDL_GetWindowID(window_); }

std::string AppLoop::rendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

void AppLoop::attach(Stage* stage) {
  stage_ = stage;
  router_.attach(stage);
  redrawWhole();
}

void AppLoop::requestExit(int status) {
  if (exitRequested_) return;  // the first reason to leave is the one reported
  exitRequested_ = true;
  exitStatus_ = status;
}

int AppLoop::run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!exitRequested_) {
    pumpEvents();
    const auto now = Clock::now();
    runTicks(clock_.advance(now - last));
    last = now;
    if (exitRequested_) break;
    if (!wantsPicture()) {
      waitForEvent(clock_.untilNextTick());
    } else if (pacer_.due(now)) {
      pacer_.started(now);
      draw();
    } else {
      waitForEvent(std::min(clock_.untilNextTick(), pacer_.untilDue(now)));
    }
  }
  return exitStatus_;
}

void AppLoop::pumpEvents() {
  SDL_Event event;
  while (!exitRequested_ && SDL_PollEvent(&event) != 0) handle(event);
}

int AppLoop::step(double seconds) {
  // The running total is rounded rather than each step, so that many short steps add up to
  // exactly their sum.
  steppedSeconds_ += seconds;
  const TickClock::Nanos total(std::llround(steppedSeconds_ * 1e9));
  const int due = clock_.advance(total - steppedNanos_);
  steppedNanos_ = total;
  runTicks(due);
  return due;
}

void AppLoop::runTicks(int count) {
  for (int i = 0; i < count && stage_ != nullptr && !exitRequested_; ++i) {
    stage_->tick();
    ++ticks_;
  }
}

// Sleeps until an event comes or `longest` has passed, whichever is first.
void AppLoop::waitForEvent(TickClock::Nanos longest) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(longest);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(wait.count(), 1))) !=
      0) {
    handle(event);
  }
}

bool AppLoop::wantsPicture() const {
  return stage_ != nullptr && presence_.shown() && stage_->dirty();
}

bool AppLoop::drawIfDirty() {
  if (!wantsPicture()) return false;
  draw();
  return true;
}

void AppLoop::readDisplayRate() {
  SDL_DisplayMode mode{};
  pacer_.setRate(SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0);
}

void AppLoop::draw() {
  // Cleared first: a change made while drawing (none should be) asks for the next picture.
  if (stage_ != nullptr) stage_->clearDirty();
  const bool whole = whole_;
  whole_ = false;
  if (stage_ != nullptr && painter_ != nullptr) {
    const ScreenSize screen = drawableSize();
    const ExactFit fit{stage_->visibleRect(), static_cast<double>(screen.width),
                       static_cast<double>(screen.height)};
    const bool changed = painter_->paint(*stage_, fit.toScreen(), clearColor_, whole);
    if (!changed) return;  // the screen still shows the last picture
    present();
    if (sayFirstPicture_) {
      std::fputs("lumora: first picture\n", stderr);
      std::fflush(stderr);
      sayFirstPicture_ = false;
    }
    return;
  }
  SDL_SetRenderDrawColor(renderer_, channel(clearColor_, 16), channel(clearColor_, 8),
                         channel(clearColor_, 0), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  present();
}

void AppLoop::present() {
  SDL_RenderPresent(renderer_);
  ++pictures_;
}

// What the screen showed is gone: the next picture is drawn whole.
void AppLoop::redrawWhole() {
  whole_ = true;
  if (stage_ != nullptr) stage_->markDirty();
}

// The window's first picture, clean, and a look at the back buffer after it: where it still holds
// that picture's colour, it keeps its picture. The colour is black but for one step of blue, which
// a buffer that was never drawn in does not hold.
void AppLoop::showFirstPicture() {
  constexpr Uint8 kProbeBlue = 1;
  SDL_SetRenderDrawColor(renderer_, 0, 0, kProbeBlue, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  present();
  std::uint32_t pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  screenKeepsPicture_ = SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel,
                                             sizeof pixel) == 0 &&
                        (pixel & 0xFFFFFFU) == kProbeBlue;
}

ScreenSize AppLoop::drawableSize() const {
  ScreenSize size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
    SDL_GetWindowSize(window_, &size.width, &size.height);
  }
  return size;
}

// Mouse positions come in window coordinates, which differ from pixels on a high-density screen.
Point AppLoop::toCanvas(double windowX, double windowY) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const ExactFit fit{stage_->visibleRect(), static_cast<double>(width),
                     static_cast<double>(height)};
  return fit.toCanvas({windowX, windowY});
}

void AppLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      requestExit(0);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      presence(AppPresence::Signal::Background);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      presence(AppPresence::Signal::Foreground);
      return;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redrawWhole();
      return;
    case SDL_DISPLAYEVENT:
      if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
        handleOrientation(static_cast<int>(event.display.data1));
      }
      return;
    default:
      break;
  }
  if (stage_ == nullptr) return;  // input before there is a game goes nowhere
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      router_.mouseMove(toCanvas(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      const Point p = toCanvas(b.x, b.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        router_.mouseDown(p);
      } else {
        router_.mouseUp(p);
      }
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      // Finger positions are fractions of the window.
      const Rect& v = stage_->visibleRect();
      const Point p{v.x + f.x * v.width, v.y + f.y * v.height};
      if (event.type == SDL_FINGERDOWN) {
        router_.fingerDown(f.fingerId, p);
      } else if (event.type == SDL_FINGERMOTION) {
        router_.fingerMove(f.fingerId, p);
      } else {
        router_.fingerUp(f.fingerId, p);
      }
      return;
    }
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) return;  // a held key is one press
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        handleBackKey();
      }
      return;
    default:
      return;
  }
}

void AppLoop::handleWindow(const SDL_WindowEvent& event) {
  using Signal = AppPresence::Signal;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      presence(Signal::FocusLost);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      presence(Signal::FocusGained);
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      presence(Signal::Minimised);
      return;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      presence(Signal::Restored);
      return;
    case SDL_WINDOWEVENT_HIDDEN:
      presence(Signal::Hidden);
      return;
    case SDL_WINDOWEVENT_SHOWN:
      presence(Signal::Shown);
      return;
    case SDL_WINDOWEVENT_LEAVE:
      if (stage_ != nullptr) router_.mouseLeft();
      return;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      readDisplayRate();
      return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redrawWhole();
      return;
    default:
      return;
  }
}

void AppLoop::presence(AppPresence::Signal signal) {
  const bool wasShown = presence_.shown();
  const AppPresence::Change change = presence_.apply(signal);
  if (stage_ == nullptr) return;
  // What a hidden window showed may be gone.
  if (presence_.shown() && !wasShown) redrawWhole();
  if (change == AppPresence::Change::Deactivated) {
    // The finger's lift may never be reported; it must not hold the pointer for the next one.
    router_.forgetPress();
    stage_->deactivate();
  } else if (change == AppPresence::Change::Activated) {
    stage_->activate();
  }
}

// The game's root handles the back key and always prevents the default. Before it is there (the
// start screen), the key does what a phone's back key does: it leaves the app.
void AppLoop::handleBackKey() {
  if (!stage_->keyDown(Key::Back)) requestExit(0);
}

// A phone can turn under the game; the landscape hint keeps it from doing so where the system
// honours it, and the stage's listeners learn of every turn that happens anyway.
void AppLoop::handleOrientation(int sdlOrientation) {
  if (stage_ == nullptr) return;
  const Orientation after = fromSdl(sdlOrientation);
  if (after != stage_->orientation()) stage_->orientationChanging(stage_->orientation(), after);
}

}  // namespace lumora
