// The studio's frame actions and its props table against the art: a row that finds no frame or
// no room, a prop whose button, copy or labels the art lacks, or a label that the story sends a
// symbol to in the wrong place would leave a step of the story silently dead.
#include <map>
#include <set>
#include <string>

#include "platform/asset_loader.h"
#include "scenes/studio/studio.h"
#include "scenes/studio/studio_props.h"
#include "support/frame_action_check.h"

namespace lumora::test {
namespace {

TEST(StudioArt, TheRoomsFrameActionsFindTheirFramesAndTheirRoom) {
  Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  registerStudio(library);
  expectActionsFindTheirRoom(library, Step13_Lumora::kSymbol, studioFrameActions());
}

// The names that the room's placed children go by, on its one frame.
std::set<std::string> placedInRoom(const Library& library) {
  std::set<std::string> names;
  for (const Layer& layer : library.symbol(Step13_Lumora::kSymbol)->layers) {
    for (const Placement& p : layer.spans) names.insert(p.name);
  }
  return names;
}

TEST(StudioArt, EveryPropHasItsButtonCopyPlayAndRestingPose) {
  const Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const auto placed = placedInRoom(library);
  const SymbolDefPtr zorie = library.symbol("StudioZorie");
  std::set<std::string> buttons;
  for (const StudioProp& p : studioProps()) {
    const SymbolDefPtr button = library.symbol(p.button);
    ASSERT_NE(button, nullptr) << p.name;
    EXPECT_EQ(button->labelAt(2), "blank") << p.button;
    if (p.copy != nullptr) {
      EXPECT_EQ(button->labelAt(1), p.copy) << "the button names the copy it hands out";
      EXPECT_EQ(placed.count(p.copy), 1U) << p.copy << " is a child of the room";
    }
    EXPECT_TRUE(zorie->hasLabel(p.play)) << p.play;
    EXPECT_TRUE(zorie->hasLabel(p.rest)) << p.rest;
    EXPECT_NE(library.symbol(p.playSymbol), nullptr) << p.playSymbol;
    buttons.insert(p.button);
  }
  // The menu holds each prop's button once, the soap bubbles as btn8.
  std::map<std::string, std::string> inMenu;
  for (const Layer& layer : library.symbol("Mc_btnappear_976")->layers) {
    for (const Placement& p : layer.spans) {
      if (!p.name.empty()) inMenu[p.name] = p.content;
    }
  }
  for (const char* name : kPropButtons) EXPECT_EQ(buttons.erase(inMenu[name]), 1U) << name;
  EXPECT_EQ(inMenu[kBubbleButton], studioProp(kBubbles).button);
}

// Where the story sends its symbols: each label lies where the story needs it.
struct LabelPlace {
  const char* symbol;
  const char* label;
  int from, to;  // the frames it may lie on
};

TEST(StudioArt, TheLabelsLieWhereTheStoryNeedsThem) {
  const Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const LabelPlace places[] = {
      {"Mc_btnappear_976", "taskLbl", 28, 28},      {"Mc_btnappear_976", "midLev", 29, 45},
      {"Mc_btnappear_976", "blank", 58, 58},        {"mc_camerawithtrypod_966", "midUpCam", 2, 4},
      {"mc_camerawithtrypod_966", "blank", 6, 6},   {"Mc_unclecam_968", "midBack", 5, 7},
      {"Mc_unclecam_968", "blank", 9, 9},           {"ZR_pipaniplay_912", "midLev", 1, 26},
      {"ZR_voilenplay_918", "midLev", 1, 20},       {"ZR_Normalhartspoz_923", "midPose", 6, 9},
      {"ZR_capspoz_926", "midPose", 8, 12},         {"ZR_Normalumbrelaspoz_932", "midPose", 6, 9},
      {"ZR_Normalcutoutspoz_936", "midPose", 6, 9}, {"ZR_Normalwheelplay_946", "midPose", 9, 13},
  };
  for (const LabelPlace& l : places) {
    const auto frame = library.symbol(l.symbol)->frameOf(l.label);
    ASSERT_TRUE(frame.has_value()) << l.symbol << " lacks " << l.label;
    EXPECT_GE(*frame, l.from) << l.symbol << " " << l.label;
    EXPECT_LE(*frame, l.to) << l.symbol << " " << l.label;
  }
  EXPECT_EQ(library.symbol("Mc_btnappear_976")->frameCount, 58);
}

}  // namespace
}  // namespace lumora::test
