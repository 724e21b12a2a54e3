// What a manifest makes of symbols: the examples of the format's own page, segments, hit areas
// that take presses under their instance names, and text fields.
#include <fstream>
#include <regex>
#include <sstream>

#include "display/leaves.h"
#include "display/stage.h"
#include "manifest_fixture.h"

namespace lumora::test {
namespace {

// The drawings and symbols that the examples of docs/art-pipeline.md name but do not define.
constexpr const char* kExampleParts = R"(symbols:
  starBurst: {frames: 9, labels: {play: 1, rest: 9}}
  zorie_normal: {}
  zorie_watch: {frames: 2}
  zorie_moods: {frames: 3, labels: {normal: 1, tense: 3}}
  zorieHead: {}
  zorieMouth: {frames: 2, labels: {smile: 1, laugh: 2}}
)";

// The YAML blocks of the page; a block that starts indented is an entry of `symbols:`.
std::vector<std::string> documentedExamples() {
  std::ifstream in(std::string(LUMORA_SOURCE_DIR) + "/docs/art-pipeline.md");
  std::stringstream page;
  page << in.rdbuf();
  std::vector<std::string> blocks;
  const std::string text = page.str();
  const std::regex block("```yaml\n([\\s\\S]*?)```");
  for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it) {
    std::string yaml = (*it)[1];
    if (yaml[0] == ' ') yaml.insert(0, "symbols:\n");
    blocks.push_back(yaml);
  }
  return blocks;
}

TEST_F(ManifestTest, TheFormatsOwnExamplesLoad) {
  for (const char* id : {"buttonBack", "arrowA", "arrowB", "zorieLeg", "zorieBody", "zorieUpperArm",
                         "zorieForearm"}) {
    library.addDrawing(solid(id, 0, 0, 4, 4));
  }
  std::vector<std::pair<std::string, std::string>> files = {{"parts.yaml", kExampleParts}};
  const auto blocks = documentedExamples();
  ASSERT_EQ(blocks.size(), 3U) << "the page's examples: a symbol, segments, a rig and a pose";
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    files.emplace_back("example" + std::to_string(i + 1) + ".yaml", blocks[i]);
  }
  ASSERT_EQ(load(files), "");

  const SymbolDef& button = *library.symbol("startButton");
  EXPECT_EQ(button.frameCount, 12);
  EXPECT_EQ(button.labelAt(11), "press");
  EXPECT_TRUE(button.partsTakeNoPresses);
  ASSERT_EQ(button.steering.count(11), 1U);
  EXPECT_EQ(button.steering.at(11)[0].kind, Steering::Kind::GotoAndPlay);
  EXPECT_EQ(button.steering.at(11)[0].target, "idle");
  ASSERT_EQ(button.layers.size(), 4U);
  const Placement& burst = button.layers[1].spans[0];
  EXPECT_EQ(burst.name, "burst");
  EXPECT_EQ(burst.at(2).alpha, 0);
  EXPECT_DOUBLE_EQ(burst.at(8).transform.scaleX, 1.1);
  EXPECT_DOUBLE_EQ(burst.at(8).transform.x, 40);  // a key leaves what it does not name
  EXPECT_EQ(button.layers[2].spans.size(), 2U);
  EXPECT_EQ(button.layers[3].spans[0].text.text, "300");

  EXPECT_EQ(library.symbol("zorieHome")->labelAt(4), "tense");
  EXPECT_EQ(library.symbol("zorie_waves")->frameCount, 23);
  EXPECT_EQ(library.symbol("zorie_waves")->layers.size(), 6U);
}

// Moods on one frame each, a look of two frames, a symbol sent to a label, and nothing.
constexpr const char* kSegments = R"(symbols:
  mood: {frames: 3, labels: {calm: 1, cross: 3}}
  zorieHome:
    segments:
      normal: mood
      watch: {drawing: dot, frames: 2}
      cross: {symbol: mood, show: cross, as: baby}
      blank: null
)";

TEST_F(ManifestTest, SegmentsShowOneThingPerLabelOnStoppedFrames) {
  mustLoad(kSegments);
  const SymbolDef& def = *library.symbol("zorieHome");
  EXPECT_EQ(def.labels, (std::vector<std::pair<std::string, int>>{
                            {"normal", 1}, {"watch", 2}, {"cross", 4}, {"blank", 5}}));
  EXPECT_EQ(def.frameCount, 5);

  auto home = show("zorieHome");
  EXPECT_FALSE(home->isPlaying());
  ASSERT_EQ(home->numChildren(), 1);
  EXPECT_EQ(dynamic_cast<const Clip&>(*home->childAt(0)).symbolName(), "mood");

  home->gotoAndPlay("watch");
  runtime->stage().tick();
  EXPECT_EQ(home->currentFrame(), 2) << "a segment's frames stop";
  home->gotoAndPlay(3);
  runtime->stage().tick();
  EXPECT_EQ(home->currentFrame(), 3);
  EXPECT_NE(dynamic_cast<const Drawing*>(home->childAt(0)), nullptr);

  home->gotoAndStop("cross");
  auto* baby = home->findAs<Clip>("baby");
  ASSERT_NE(baby, nullptr);
  EXPECT_EQ(baby->currentLabel(), "cross");
  EXPECT_FALSE(baby->isPlaying());

  home->gotoAndStop("blank");
  EXPECT_EQ(home->numChildren(), 0);
}

TEST_F(ManifestTest, AHitAreaPlacedAsASymbolTakesPressesUnderItsName) {
  mustLoad(R"(symbols:
  room:
    layers:
      - drawing: bar
      - {symbol: hitPad, as: switchPlace, at: [100, 100]}
      - {drawing: hitPad, at: [300, 100]}
)");
  auto room = show("room");
  const Stage& stage = runtime->stage();
  const DisplayObject* target = stage.hitTarget({115, 105});
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->name(), "switchPlace");
  EXPECT_EQ(stage.hitTarget({125, 100}), nullptr) << "beyond the hit area's 20 points";
  // Placed as a drawing, it only gives its holder a shape.
  EXPECT_EQ(stage.hitTarget({300, 100}), room.get());

  auto* place = room->findAs<Clip>("switchPlace");
  place->setMouseEnabled(false);
  EXPECT_NE(stage.hitTarget({115, 105}), place) << "code can switch it off";
}

TEST_F(ManifestTest, ATextPlacementIsATextFieldOfItsStyle) {
  mustLoad(R"(symbols:
  panel:
    layers:
      - text: {font: bold, size: 28, color: "#102030", align: right, width: 200, height: 40,
               text: "0"}
        as: scoreText
        at: [100, 10]
)");
  auto panel = show("panel");
  const auto* field = panel->findAs<TextField>("scoreText");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "0");
  EXPECT_EQ(field->style().font, "bold");
  EXPECT_EQ(field->style().color, 0x102030U);
  EXPECT_EQ(field->style().align, TextStyle::Align::Right);
  EXPECT_DOUBLE_EQ(field->style().width, 200);
  EXPECT_DOUBLE_EQ(field->transform().x, 100);
}

// A long animation keys one placement on many frames: each key keeps its own values, in whatever
// order they are written (more than sixteen once came out merged with one another).
TEST_F(ManifestTest, EveryKeyOfALongPlacementKeepsItsOwnValues) {
  constexpr int kKeys = 24;
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "written last frame first" : "written in frame order");
    const std::string name = reversed ? "backwards" : "forwards";
    std::ostringstream yaml;
    yaml << "symbols:\n  " << name << ":\n    layers:\n      - drawing: dot\n        keys: {";
    for (int i = 0; i < kKeys; ++i) {
      const int frame = 1 + 2 * (reversed ? kKeys - 1 - i : i);
      yaml << (i > 0 ? ", " : "") << frame << ": {x: " << frame * 10 << "}";
    }
    yaml << "}\n";
    mustLoad(yaml.str());
    const Placement& p = library.symbol(name)->layers[0].spans[0];
    ASSERT_EQ(p.keys.size(), static_cast<std::size_t>(kKeys));
    for (int frame = 1; frame < 2 * kKeys; frame += 2) {
      EXPECT_DOUBLE_EQ(p.at(frame).transform.x, frame * 10) << "frame " << frame;
    }
    EXPECT_DOUBLE_EQ(p.at(2).transform.x, 20) << "between two keys, linear by default";
  }
}

}  // namespace
}  // namespace lumora::test
