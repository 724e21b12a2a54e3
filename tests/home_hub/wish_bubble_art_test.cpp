// Every wish bubble of the game against its art: one size of cloud, and each picture inside its
// cloud at the moment the bubble comes to rest, which is when the child first reads it and may
// act on it. A picture drawn too large or placed off the middle spills out of the cloud.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/room_game.h"

namespace lumora::test {
namespace {

// The bubbles whose pictures a room's code sends to a wish (the salon's to its brushing hint),
// each with its picture symbol.
struct BubbleCase {
  const char* bubble;
  const char* picture;
};
constexpr BubbleCase kBubbles[] = {
    {"HomeWishBubble", "HomeWishPicture"},
    {"HubWishBubble", "HubWishPicture"},
    {"HubBubbleD", "HubDesignerWish"},
    {"CallWishBubble", "CallWishPicture"},
    {"Zoriehintbubble_stp7_542", "DesignerRoomZorieWish"},
    {"Zoriehintbubble_stp7des_549", "DesignerRoomDesignerWish"},
    {"SalonBrushBubble", "SalonBrushHint"},
};
constexpr const char* kCloud = "WishCloudPop";
constexpr const char* kTrail = "trail";  // the puffs that lead out of the cloud to the wisher
// How far in from the cloud's box its outline's hollows lie, as a share of its width and height.
constexpr double kCloudHollow = 0.15;

std::string spans(const Rect& r) {
  std::ostringstream out;
  out << "x " << r.x << " to " << r.x + r.width << ", y " << r.y << " to " << r.y + r.height;
  return out.str();
}
bool within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class WishBubbleArtTest : public RoomGameTest {
 protected:
  void registerRooms(Library& /*library*/) override {}

  // The bubble on the stage, sent to `wish` and played to its resting frame, as a room does.
  ClipPtr restingOn(const BubbleCase& c, const std::string& wish) {
    ClipPtr bubble = game().runtime.make(c.bubble);
    game().runtime.stage().addChild(bubble);
    auto* hint = dynamic_cast<Clip*>(bubble->find("hint"));
    EXPECT_NE(hint, nullptr) << c.bubble << " has no hint";
    if (hint != nullptr) hint->gotoAndStop(wish);
    bubble->gotoAndPlay(2);
    player().tick();
    EXPECT_EQ(bubble->currentLabel(), "canAct") << c.bubble;
    return bubble;
  }
  static const DisplayObject* cloudOf(const Clip& bubble) {
    for (const DisplayPtr& child : bubble.children()) {
      const auto* clip = dynamic_cast<const Clip*>(child.get());
      if (clip != nullptr && clip->symbolName() == kCloud) return clip;
    }
    return nullptr;
  }
};

TEST_F(WishBubbleArtTest, EveryBubbleRestsWithOneSizeOfCloudAndEachPictureInsideIt) {
  std::vector<Rect> clouds;
  for (const BubbleCase& c : kBubbles) {
    for (const auto& label : library_->symbol(c.picture)->labels) {
      const std::string& wish = label.first;
      SCOPED_TRACE(std::string(c.bubble) + " showing " + wish);
      ClipPtr bubble = restingOn(c, wish);
      const DisplayObject* cloud = cloudOf(*bubble);
      ASSERT_NE(cloud, nullptr);
      const Rect box = cloud->boundsIn(bubble.get());
      clouds.push_back(box);
      const Rect inside{box.x + box.width * kCloudHollow, box.y + box.height * kCloudHollow,
                        box.width * (1 - 2 * kCloudHollow), box.height * (1 - 2 * kCloudHollow)};
      const auto* hint = dynamic_cast<const Container*>(bubble->find("hint"));
      ASSERT_NE(hint, nullptr);
      for (const DisplayPtr& part : hint->children()) {
        if (part->name() == kTrail || !part->visible()) continue;
        // A moving part (the salon's swinging brush) must stay inside on every one of its frames.
        auto* moving = dynamic_cast<Clip*>(part.get());
        const int frames = moving != nullptr ? moving->totalFrames() : 1;
        for (int f = 1; f <= frames; ++f) {
          if (moving != nullptr) moving->gotoAndStop(f);
          const Rect p = part->boundsIn(bubble.get());
          EXPECT_TRUE(within(p, inside))
              << "a part " << part->name() << " on its frame " << f << " spans " << spans(p)
              << "; the cloud's inside " << spans(inside);
        }
      }
      game().runtime.stage().removeChild(bubble.get());
    }
  }
  for (const Rect& box : clouds) {
    EXPECT_NEAR(box.width, clouds.front().width, 1);
    EXPECT_NEAR(box.height, clouds.front().height, 1);
  }
}

}  // namespace
}  // namespace lumora::test
