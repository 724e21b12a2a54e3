// Press targets, bubbling, leaves, clicks, dragging and the box and shape tests.
#include "fixture.h"

namespace lumora::test {
namespace {

class PointerRouting : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // `button` holds a square at (100, 100) and a ring at (200, 200) whose hole is at its centre.
    define({.name = "button",
            .frames = 1,
            .layers = {{drawingAt("square", "", 1, 1, 100, 100)},
                       {drawingAt("ring", "ring", 1, 1, 200, 200)}}});
    // Nothing is offset, so stage points equal the button's own: the square covers 100 to 110, the
    // ring 185 to 215, and its hole 195 to 205 on both axes.
    define({.name = "panel", .frames = 1, .layers = {{symbolAt("button", "btnA", 1, 1)}}});
    panel = show("panel");
    button = panel->findAs<Clip>("btnA");
  }

  // Records every event that reaches `o`, as "type:target" with the target's name.
  void listen(DisplayObject& o, const std::string& who) {
    for (auto type : {EventType::PointerDown, EventType::PointerUp, EventType::Click,
                      EventType::PointerOut, EventType::PointerOver}) {
      o.addEventListener(type, [this, who, type](const Event& e) {
        // Indexed by the numeric value of EventType, so the order must match the enum; "move"
        // keeps its place although no move listener is added.
        static const char* names[] = {"down", "up", "move", "out", "over", "click"};
        log.push_back(who + " " + names[static_cast<int>(type)] + " " + e.target->name());
      });
    }
  }

  ClipPtr panel;
  Clip* button = nullptr;
};

TEST_F(PointerRouting, TargetIsTheTopmostObjectThatTakesPresses) {
  Stage& stage = runtime->stage();
  EXPECT_EQ(stage.hitTarget({105, 105}), button);
  EXPECT_EQ(stage.hitTarget({200, 200}), nullptr) << "the hole of the ring takes no press";
  // x = 188 lies in the ring's solid left band, between 185 and 195.
  EXPECT_EQ(stage.hitTarget({188, 200}), button) << "named drawings count as their holder too";
  EXPECT_EQ(stage.hitTarget({50, 50}), nullptr);
}

TEST_F(PointerRouting, PressSwitchesOfASymbolAndOfItsParts) {
  Stage& stage = runtime->stage();
  panel->setMouseChildren(false);
  // The panel draws nothing itself here; it becomes the target through the button's square.
  EXPECT_EQ(stage.hitTarget({105, 105}), panel.get()) << "parts pass their presses to the panel";
  panel->setMouseChildren(true);
  button->setMouseEnabled(false);
  // The press does not climb to the panel as it did above: switching off the button removes its
  // drawings as targets instead of handing them to the holder.
  EXPECT_EQ(stage.hitTarget({105, 105}), nullptr) << "a drawing of a clip that takes no presses";
  button->setMouseEnabled(true);
  panel->setMouseEnabled(false);
  EXPECT_EQ(stage.hitTarget({105, 105}), button)
      << "the holder's own switch leaves its parts alone";
}

TEST_F(PointerRouting, ABareDrawingSwitchedOffLetsAPressThroughToWhatLiesBelow) {
  define({.name = "covered",
          .frames = 1,
          .layers = {{symbolAt("button", "btnB", 1, 1)},
                     {drawingAt("square", "cover", 1, 1, 100, 100)}}});
  ClipPtr covered = show("covered");
  Stage& stage = runtime->stage();
  // The cover is in the second layer, above the button, and a drawing is not a target itself, so
  // its holder answers.
  EXPECT_EQ(stage.hitTarget({105, 105}), covered.get()) << "the cover counts as its holder";
  covered->find("cover")->setMouseEnabled(false);
  EXPECT_EQ(stage.hitTarget({105, 105}), covered->find("btnB"));
}

TEST_F(PointerRouting, HiddenTakesNoPressTransparentDoesAndTestsIgnoreVisibility) {
  Stage& stage = runtime->stage();
  button->setAlpha(0);
  // Zero alpha changes only what is seen; the next step shows that visibility is what decides
  // presses.
  EXPECT_EQ(stage.hitTarget({105, 105}), button);
  button->setVisible(false);
  EXPECT_EQ(stage.hitTarget({105, 105}), nullptr);
  EXPECT_TRUE(button->hitTestPoint({105, 105}, true));
  // The button's box runs from the square's corner at 100 to the ring's edge at 215, so it
  // contains (200, 200). Passing true tests the drawn shape instead, where that point is a hole.
  EXPECT_TRUE(button->hitTestPoint({200, 200}, false)) << "the box holds the hole";
  EXPECT_FALSE(button->hitTestPoint({200, 200}, true));
}

TEST_F(PointerRouting, EventsBubbleLeavesFollowEveryChangeAndClicksNeedOneTarget) {
  Stage& stage = runtime->stage();
  listen(*panel, "panel");
  stage.pointerMove({105, 105});
  stage.pointerDown({105, 105});
  // The release is one point away from the press but still on the button, so it counts as a click,
  // delivered after the up event.
  stage.pointerUp({106, 106});
  EXPECT_EQ(log, (std::vector<std::string>{"panel over btnA", "panel down btnA", "panel up btnA",
                                           "panel click btnA"}));
  log.clear();
  // No new "over" is expected, because the pointer has not left the button since the first move.
  stage.pointerDown({105, 105});
  stage.pointerMove({50, 50});
  stage.pointerUp({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"panel down btnA", "panel out btnA"}))
      << "a release elsewhere is no click, and it reaches the stage, not the panel";
}

TEST_F(PointerRouting, ADispatchKeepsAReceiverAliveThatDropsItself) {
  // The panel holds the only reference to the button; its handler removes it. Under the
  // address sanitizer a use after free here fails the run.
  std::string nameAfter;
  button->addEventListener(EventType::PointerDown, [&](const Event& e) {
    // The pointer is kept in a local and used after the removal, which works only while the
    // dispatch itself holds a reference to the button.
    DisplayObject* self = e.currentTarget;
    self->parent()->removeChild(self);
    nameAfter = self->name();
  });
  runtime->stage().pointerDown({105, 105});
  EXPECT_EQ(nameAfter, "btnA");
  EXPECT_EQ(panel->find("btnA"), nullptr);
}

TEST_F(PointerRouting, DragFollowsThePointerAndEndsWithItsRoom) {
  Stage& stage = runtime->stage();
  // The offset makes stage and panel coordinates differ, so a drag that skipped the conversion
  // would fail the checks below.
  panel->setPosition(50, 0);
  stage.pointerMove({300, 300});
  stage.startDrag(*button, true);
  // The button jumps to the pointer as soon as the drag starts, before any move: 300 - 50 = 250.
  EXPECT_DOUBLE_EQ(button->x(), 250);  // in the panel's coordinates
  stage.pointerMove({320, 310});
  // 320 - 50 = 270, while y stays 310 because the panel is shifted only sideways.
  EXPECT_DOUBLE_EQ(button->x(), 270);
  EXPECT_DOUBLE_EQ(button->y(), 310);
  stage.removeChild(panel.get());
  stage.pointerMove({400, 400});
  EXPECT_EQ(stage.dragged(), nullptr);
  // Had the drag gone on, the move to 400 would have set x to 350.
  EXPECT_DOUBLE_EQ(button->x(), 270);
}

}  // namespace
}  // namespace lumora::test
