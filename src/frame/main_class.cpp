/*
 * Carries the app from the start screen into the game. The start animation sets the bar displays
 * going, and they in turn arm the start button. A tap on it creates a class loader, which the
 * frame's own enter-frame listener polls. Once the module is there, its root object takes the
 * place of the start screen's parts and receives the portal code and pause calls.
 */
#include "frame/main_class.h"

#include <iostream>
#include <stdexcept>

#include "display/device.h"
#include "display/library.h"
#include "display/runtime.h"
#include "frame/canvas_fit.h"

namespace lumora {

namespace {

// The start animation's frame that hands on to the bar displays, and theirs that arms Start.
constexpr int kStartAnimationHandOver = 12;
constexpr int kBarDisplayReady = 126;

}  // namespace

MainClass::MainClass(const Init& init, Library& library, ModuleLoader& modules, Analytics analytics,
                     std::string osType)
    : Clip(init),
      library_(library),
      modules_(modules),
      analytics_(std::move(analytics)),
      osType_(std::move(osType)) {}

// The library and the module loader are captured by reference and must outlive the registrations;
// the analytics and the platform name are copied.
void MainClass::registerClasses(Library& library, ModuleLoader& modules, const Analytics& analytics,
                                const std::string& osType) {
  library.registerClass("MainClass", [&library, &modules, analytics, osType](const Init& init) {
    auto frame = std::make_shared<MainClass>(init, library, modules, analytics, osType);
    // The frame's own listener holds a plain pointer, since a shared one would make the frame keep
    // itself alive.
    frame->addEventListener(EventType::EnterFrame, [f = frame.get()](const Event&) {
      if (f->loader_) f->loader_->poll();
    });
    return frame;
  });
  library.registerAction("StartAnimation", kStartAnimationHandOver, [](Clip& self) {
    if (auto* frame = holderAs<MainClass>(self, 1)) frame->playBar1();
  });
  library.registerAction("StartBar", kBarDisplayReady, [](Clip& bar) {
    auto* start = bar.childByName("start2");
    // When the bar reaches this frame again the listener is already there, so one tap still asks
    // for one load.
    if (start == nullptr || start->hasListener(EventType::Click)) return;
    start->addEventListener(EventType::Click, [&bar](const Event&) {
      if (auto* frame = holderAs<MainClass>(bar, 2)) frame->loadSwf();
    });
  });
}

// Needs the frame to be on the stage already, because the listeners and the canvas size go to that
// stage.
void MainClass::attach() {
  if (analytics_.available()) trackScreen("");
  if (runtime().device().cpuArchitecture() == "ARM") installOrientationVeto();
  Stage& stage = *this->stage();
  stage.addEventListener(EventType::Activate, [this](const Event&) { onActivate(); });
  stage.addEventListener(EventType::Deactivate, [this](const Event&) { callPause(); });
  stage.setVisibleRect({0, 0, 800, 480});
  fitCanvas();
}

void MainClass::fitCanvas() {
  const ScreenSize screen = runtime().device().screenSize();
  stage()->setVisibleRect(visibleCanvas(screen.width, screen.height));
  stage()->setExactFit();
}

void MainClass::installOrientationVeto() {
  if (veto_ != 0) return;  // installing twice leaves one veto
  veto_ = stage()->addEventListener(EventType::OrientationChanging, [this](const Event& e) {
    const Rect& canvas = stage()->visibleRect();
    if (refusesTurn(canvas.width > canvas.height, static_cast<Orientation>(e.orientationBefore),
                    static_cast<Orientation>(e.orientationAfter))) {
      e.preventDefault();
    }
  });
}

void MainClass::onActivate() {
  runtime().device().keepAwake();
  if (runtime().device().cpuArchitecture() == "ARM") installOrientationVeto();
}

void MainClass::trackScreen(const std::string& name) {
  analytics_.screenView(gameClassSWFName + name);
}

void MainClass::setPortal(const std::string& code) {
  if (loadedObject_) loadedObject_->setPortal(code);
}

// Does nothing until a game object exists, so leaving the app on the start screen is harmless.
void MainClass::callPause() {
  if (loadedObject_) loadedObject_->pauseGame();
}

void MainClass::playBar1() {
  auto* animation = childByName("bar");
  auto* holder = dynamic_cast<Container*>(animation);
  // The animation and a display inside it are both named "bar"; without the inner one neither
  // display is started.
  if (holder == nullptr || holder->childByName("bar") == nullptr) return;
  for (const char* part : {"bar", "bar1"}) {
    if (auto* display = dynamic_cast<Clip*>(holder->childByName(part))) display->gotoAndPlay(2);
  }
}

void MainClass::loadSwf() {
  // Taps during a load or after the game has started are ignored. A failed load leaves started_
  // false, and the next try gets a new loader.
  if (loadUnderWay() || started_) return;
  loader_ = std::make_unique<ClassLoader>(modules_);
  loader_->onEvent([this](const std::string& event) {
    if (event == ClassLoader::LOAD_ERROR) {
      // Nothing is shown to the player; the start button stays armed for the next tap.
      std::cerr << "Error: Cannot load the specified file.\n";
      return;
    }
    onClassLoaded();
  });
  loader_->load(std::string(gameClassSWFName) + kModuleExtension);
}

// Compares exactly, so any other platform name, even an empty one, gives "GP".
std::string MainClass::portalOfPlatform() const {
  if (osType_ == "ios") return "APPS";
  if (osType_ == "amz") return "AZS";
  return "GP";
}

void MainClass::onClassLoaded() {
  std::shared_ptr<GameRoot> root;
  try {
    // Throws when the module lacks the class; the start screen then stays as it was, since nothing
    // has been changed yet.
    root = loader_->getClass(gameClassSWFName).create(library_, runtime());
  } catch (const std::exception& e) {
    std::cerr << "Error: " << e.what() << "\n";
    return;
  }
  if (!root) return;
  // Held by the frame as well as the loader, because the game object's code lives in the module.
  module_ = loader_->module();
  loadedObject_ = root;
  root->setAppFrame(this);
  auto* animation = childByName("bar");
  // The game goes directly above the animation, at index 4 if that is at 3, or on top when there
  // is none. This comes before the removal below, which would lose the index.
  addChildAt(root, animation != nullptr ? childIndex(animation) + 1 : numChildren());
  // Must follow the assignment of loadedObject_, which setPortal forwards to, and comes before
  // Main so that the code is set when the game begins.
  setPortal(portalOfPlatform());
  if (auto* piece = childByName("mc2")) removeChild(piece);
  if (animation != nullptr) removeChild(animation);
  root->Main();
  GameState = "play";
  started_ = true;
}

}  // namespace lumora
