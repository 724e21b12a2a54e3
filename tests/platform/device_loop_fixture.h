// A real app loop in a window of the offscreen video driver, with a tiny stage that records what
// it receives: a 100 × 100 button at (100, 100) and a listener on the stage for everything.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "display/container.h"
#include "display/leaves.h"
#include "display/library.h"
#include "display/runtime.h"
#include "platform/app_loop.h"
#include "platform/synthetic_input.h"
#include "support/fake_device.h"

namespace lumora::test {

class LoopTest : public ::testing::Test {
 protected:
  static constexpr double kButtonX = 100;
  static constexpr double kButtonY = 100;
  static constexpr double kButtonSide = 100;

  void SetUp() override {
    // No display is needed, nor wanted: tests must not open windows on a developer's screen. The
    // dummy driver (software drawing) may be chosen instead of the offscreen one (OpenGL).
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy")
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    loop = AppLoop::open(options, error);
    ASSERT_NE(loop, nullptr) << error;
    loop->pumpEvents();  // what the driver says about the new window is not under test
    stage().setVisibleRect({0, 0, 800, 480});
    addButton();
    listen();
    loop->attach(&stage());
  }

  void TearDown() override {
    if (loop) loop->attach(nullptr);
    loop.reset();
  }

  Stage& stage() { return runtime.stage(); }
  std::uint32_t window() const { return loop->windowId(); }

  // Pushes, then lets the loop read everything queued.
  void finger(synthetic::Phase phase, std::int64_t id, double x, double y, bool fromMouse = false) {
    ASSERT_TRUE(synthetic::finger(window(), phase, id, x, y, fromMouse));
    loop->pumpEvents();
  }
  void mouse(synthetic::Phase phase, int x, int y, bool fromTouch = false) {
    ASSERT_TRUE(synthetic::mouse(window(), phase, x, y, fromTouch));
    loop->pumpEvents();
  }
  void windowChange(synthetic::WindowChange change) {
    ASSERT_TRUE(synthetic::window(window(), change));
    loop->pumpEvents();
  }

  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  WindowOptions options;
  FakeDevice device;
  Library library;
  Runtime runtime{library, device};
  std::unique_ptr<AppLoop> loop;
  std::shared_ptr<Container> button;
  std::vector<std::string> log;
  int enterFrames = 0;

 private:
  void addButton() {
    button = std::make_shared<Container>();
    button->setName("button");
    button->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(
        static_cast<int>(kButtonSide), static_cast<int>(kButtonSide))));
    button->setPosition(kButtonX, kButtonY);
    stage().addChild(button);
  }

  // "down button", "move stage", "out button", "activate", ...: what reached the stage, in order.
  void listen() {
    const std::pair<EventType, const char*> pointerEvents[] = {
        {EventType::PointerDown, "down"}, {EventType::PointerUp, "up"},
        {EventType::PointerMove, "move"}, {EventType::PointerOut, "out"},
        {EventType::PointerOver, "over"}, {EventType::Click, "click"},
    };
    for (const auto& [type, word] : pointerEvents) {
      std::string name = word;
      stage().addEventListener(type, [this, name](const Event& e) {
        log.push_back(name + " " + (e.target == &stage() ? "stage" : e.target->name()));
      });
    }
    stage().addEventListener(EventType::Activate,
                             [this](const Event&) { log.emplace_back("activate"); });
    stage().addEventListener(EventType::Deactivate,
                             [this](const Event&) { log.emplace_back("deactivate"); });
    stage().addEventListener(EventType::EnterFrame, [this](const Event&) { ++enterFrames; });
  }
};

using Log = std::vector<std::string>;

}  // namespace lumora::test
