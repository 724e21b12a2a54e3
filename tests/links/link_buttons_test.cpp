// The link and logo buttons on the real art: a finger's tap on each opens its page, from the
// frame the button arms on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/library.h"
#include "display/runtime.h"
#include "link_fixture.h"
#include "links/link_buttons.h"
#include "platform/asset_loader.h"
#include "platform/manifest_loader.h"
#include "support/fake_device.h"
#include "support/player.h"

namespace lumora::test {
namespace {

using Links = std::vector<std::string>;

constexpr Point kScreenMiddle{400, 240};

// The device is declared before the private members, so it is destroyed after the player and the
// runtime that refer to it.
class LinkButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override { build({.videoPage = "https://video.test"}); }

  // Can be called again within a test to swap the options. The player goes first, then the
  // runtime, then the library, because each is built on the next; replacing the library earlier
  // would leave the runtime with a dangling reference. Clips from an earlier build must not be
  // used afterwards.
  void build(LinkClassOptions options) {
    player_.reset();
    runtime_.reset();
    library_ = std::make_unique<Library>();
    const std::string data = LUMORA_TEST_DATA_DIR;
    loadSheet(*library_, data + "/textures/links/links.atlas", "textures/links/links.atlas");
    ManifestLoader manifests(*library_);
    manifests.readFile(data + "/assets/links/links.yaml", "assets/links/links.yaml");
    manifests.finish();
    registerLinkClasses(*library_, std::move(options));
    runtime_ = std::make_unique<Runtime>(*library_, device);
    player_ = std::make_unique<Player>(*runtime_);
    makeTestHandler(device);
    // The portal code belongs to the class and outlives a fixture, so it is set again here;
    // otherwise a code left by another test would carry over.
    URLHandler::setPortal("GP");
  }

  // The symbol placed in the middle of the screen under the instance name a screen gives it.
  Clip& show(const std::string& symbol, const std::string& instance) {
    ClipPtr clip = runtime_->make(symbol);
    clip->setName(instance);
    clip->setPosition(kScreenMiddle.x, kScreenMiddle.y);
    runtime_->stage().addChild(clip);
    return *clip;
  }

  Links tapped(const std::string& name) {
    // Emptied first, so the result holds just what this tap opened. Comparing it with a list of
    // one page therefore also fails when a tap opens the page twice.
    device.links.clear();
    player_->tap(name);
    return device.links;
  }

  Player& player() { return *player_; }
  Runtime& runtime() { return *runtime_; }

  FakeDevice device;

 private:
  std::unique_ptr<Library> library_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Player> player_;
};

// Under "GP", the code of the phone build.
TEST_F(LinkButtonsTest, EachButtonOpensItsPageOnceItHasReachedItsSecondFrame) {
  struct Case {
    std::string symbol;
    std::string instance;
    std::string tapTarget;
    std::string page;
  };
  // The instance and the tap target differ for "moreGames", where the press goes to "BtnMoreGame"
  // inside it. The video page comes from the options given in SetUp, the others from the test link
  // settings and titles.
  const std::vector<Case> cases{
      {"gp_61", "googlePlayBtn", "googlePlayBtn", "https://android.test/lumora"},
      {"applebtn_63", "applePlayBtn", "applePlayBtn", "https://ios.test/lumora"},
      {"fbmc_65", "button_FB", "button_FB", "https://social.test/series"},
      {"wplmc_72", "wimblePlay", "wimblePlay", "https://series.test"},
      {"dfgfdgfdgyyyy_153", "moreGames", "BtnMoreGame", "https://series.test"},
      {"youtubebtn_79", "video", "video", "https://video.test"},
  };
  for (const Case& c : cases) {
    Clip& button = show(c.symbol, c.instance);
    // Tapped before any tick, the clip is still on frame 1 and must open nothing; one tick later
    // the same tap must work.
    EXPECT_EQ(tapped(c.tapTarget), Links{}) << c.symbol << " acted on its first frame";
    player().tick();
    EXPECT_EQ(button.currentFrame(), 2) << c.symbol;
    EXPECT_EQ(tapped(c.tapTarget), Links{c.page}) << c.symbol;
    // Each button stands at the same point, so the last one has to leave before the next is shown,
    // or they would overlap.
    runtime().stage().removeChild(&button);
  }
}

TEST_F(LinkButtonsTest, TheStoreButtonsOpenTheGamesOwnPagesUnderEveryCode) {
  show("gp_61", "googlePlayBtn");
  // Moved aside from the first button, which stays at x 400, so that each tap reaches its own
  // button.
  show("applebtn_63", "applePlayBtn").setX(200);
  player().tick();
  // "other" has no entry in the title's row, so it covers a code that the table doesn't know.
  for (const char* code : {"WPL", "ZLD", "GP", "APPS", "AZS", "other"}) {
    URLHandler::setPortal(code);
    EXPECT_EQ(tapped("googlePlayBtn"), Links{"https://android.test/lumora"}) << code;
    EXPECT_EQ(tapped("applePlayBtn"), Links{"https://ios.test/lumora"}) << code;
  }
}

TEST_F(LinkButtonsTest, TheMoreGamesClipPlaysOnWithOneListener) {
  Clip& clip = show("dfgfdgfdgyyyy_153", "moreGames");
  // With N frames the clip enters frame 2 on ticks 1, N + 1 and 2N + 1. If each pass added another
  // listener, the single tap below would open the page three times.
  player().tick(2 * clip.totalFrames() + 5);  // through frame 2 three times
  EXPECT_TRUE(clip.isPlaying());
  EXPECT_EQ(tapped("BtnMoreGame"), Links{"https://series.test"});
}

TEST_F(LinkButtonsTest, OnlyTheSeriesLogosBadgeOpensThePortal) {
  Clip& logo = show("ZRLogo_Lumora", "seriesLogo");
  // No tick comes before this tap, unlike with the buttons above that arm on frame 2.
  EXPECT_EQ(tapped("btnLogo"), Links{"https://series.test"}) << "armed on its first frame";

  // The ribbon's tail, beside the badge: the press reaches the logo but not btnLogo.
  const Point tail = logo.localToGlobal({-47, 34});
  // Makes sure the point really hits the logo itself; a press that missed it would also open
  // nothing and prove little.
  ASSERT_EQ(runtime().stage().hitTarget(tail), &logo);
  device.links.clear();
  player().tapAt(tail);
  EXPECT_EQ(device.links, Links{});
}

TEST_F(LinkButtonsTest, TheSeriesLogoIsHiddenWhenTheRootSaysSo) {
  bool showLogo = false;
  // The flag is captured by reference, so flipping it between the two clips changes the answer
  // without a new build. A true answer hides the logo, and this has taken effect by the time show
  // returns, with no tick.
  build({.showLogo = [&](const Runtime&) { return showLogo; }});
  EXPECT_TRUE(show("ZRLogo_Lumora", "shown").visible());
  showLogo = true;
  EXPECT_FALSE(show("ZRLogo_Lumora", "hidden").visible());
}

TEST_F(LinkButtonsTest, TheMakersLogoLooksLikeAButtonAndOpensNothing) {
  Clip& logo = show("Orvane_59", "makerLogo");
  EXPECT_TRUE(logo.buttonMode());
  EXPECT_FALSE(logo.mouseChildren());
  // The logo itself takes the press at the very point where it is tapped below, so the empty
  // result there cannot come from a miss.
  EXPECT_EQ(runtime().stage().hitTarget(kScreenMiddle), &logo);
  player().tick();
  EXPECT_EQ(tapped("makerLogo"), Links{});
}

TEST_F(LinkButtonsTest, ARefusedVideoPageOpensNothing) {
  build({.videoPage = "javascript:alert(1)"});
  show("youtubebtn_79", "video");
  // Brings the button to frame 2, where it would act with a valid page; without this tick the
  // empty result would only show an unarmed button.
  player().tick();
  EXPECT_EQ(tapped("video"), Links{});
}

}  // namespace
}  // namespace lumora::test
