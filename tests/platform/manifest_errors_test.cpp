// Every mistake in a manifest stops the load with one line naming the file, the line, the symbol,
// rig or pose, and what is wrong; a failed load adds nothing to the library.
#include <cctype>
#include <string>
#include <vector>

#include "manifest_fixture.h"

namespace lumora::test {
namespace {

// Runs a table of small broken YAML texts, each row pairing a text with the exact error it must
// give. GoogleTest turns each row into its own test, which passes the text to the fixture's load()
// and compares the returned string with the row's message. Two further tests load several named
// files at once, and one of them loads twice into the same library to see what carries over
// between loads.
struct BadManifest {
  // Doubles as the test's name once its spaces are replaced, so it must be non-empty and unique
  // among the rows.
  const char* what;
  const char* yaml;
  // Compared whole, so rewording an error in the loader means editing its row here. The
  // "test.yaml" prefix is the name the one-argument load() gives its text, and lines count from 1.
  const char* message;
};

const BadManifest kBadManifests[] = {
    {"syntax", "symbols:\n  a: {frames: 2\n", "test.yaml:3: end of map flow not found"},
    {"not a map", "- symbols\n", "test.yaml:1: a manifest must be a map"},
    {"unknown top key", "symbol:\n  a: {}\n", "test.yaml:1: unknown key \"symbol\""},
    {"unknown symbol key", "symbols:\n  a:\n    framez: 3\n",
     "test.yaml:3: a: unknown key \"framez\""},
    {"unknown drawing", "symbols:\n  a:\n    layers:\n      - drawing: dott\n",
     "test.yaml:4: a: unknown drawing dott"},
    {"unknown symbol", "symbols:\n  a:\n    layers:\n      - symbol: b\n",
     "test.yaml:4: a: unknown symbol b"},
    {"unknown placement key", "symbols:\n  a:\n    layers:\n      - {drawing: dot, rotate: 4}\n",
     "test.yaml:4: a: unknown key \"rotate\""},
    {"unknown keyframe key",
     "symbols:\n  a:\n    layers:\n      - drawing: dot\n        keys: {1: {xx: 3}}\n",
     "test.yaml:5: a: unknown key \"xx\""},
    {"two contents", "symbols:\n  a:\n    layers:\n      - {drawing: dot, symbol: a}\n",
     "test.yaml:4: a: a placement shows one drawing, symbol or text"},
    {"label beyond the length", "symbols:\n  a:\n    frames: 3\n    labels: {end: 5}\n",
     "test.yaml:4: a: label end at frame 5 is beyond the length of 3 frames"},
    {"stop beyond the length", "symbols:\n  a:\n    frames: 3\n    stop: [1, 4]\n",
     "test.yaml:4: a: steering at frame 4 is beyond the length of 3 frames"},
    {"goto an unknown label", "symbols:\n  a:\n    frames: 3\n    goto: {3: start}\n",
     "test.yaml:4: a: no label \"start\" to go to"},
    {"placement beyond the length",
     "symbols:\n  a:\n    frames: 3\n    layers:\n      - {drawing: dot, frames: [2, 6]}\n",
     "test.yaml:5: a: frames up to 6 are beyond the length of 3 frames"},
    {"key outside its placement",
     "symbols:\n  a:\n    layers:\n      - drawing: dot\n        frames: [1, 4]\n"
     "        keys: {6: {x: 1}}\n",
     "test.yaml:6: a: a key at frame 6 is outside the placement's frames 1 to 4"},
    {"show a label the child lacks",
     "symbols:\n  b: {frames: 2, labels: {on: 2}}\n  a:\n    layers:\n"
     "      - {symbol: b, show: {1: off}}\n",
     "test.yaml:5: a: symbol b has no label \"off\""},
    {"show a frame beyond the child",
     "symbols:\n  b: {frames: 2}\n  a:\n    layers:\n      - {symbol: b, show: 3}\n",
     "test.yaml:5: a: symbol b has no frame 3 (it has 2)"},
    {"a number that is none", "symbols:\n  a:\n    layers:\n      - {drawing: dot, at: [a, 2]}\n",
     "test.yaml:4: a: at must be a number"},
    {"alpha out of range", "symbols:\n  a:\n    layers:\n      - {drawing: dot, alpha: 50}\n",
     "test.yaml:4: a: alpha must be 0 to 1"},
    {"unknown ease",
     "symbols:\n  a:\n    layers:\n      - drawing: dot\n        keys: {1: {ease: bounce}}\n",
     "test.yaml:5: a: unknown ease \"bounce\""},
    {"colour", "symbols:\n  a:\n    layers:\n      - text: {color: red}\n",
     "test.yaml:4: a: a colour must be written \"#rrggbb\""},
    {"font", "symbols:\n  a:\n    layers:\n      - text: {font: italic}\n",
     "test.yaml:4: a: font must be regular, medium or bold"},
    {"a flag that is none", "symbols:\n  a:\n    partsTakeNoPresses: maybe\n",
     "test.yaml:3: a: partsTakeNoPresses must be true or false"},
    {"spans overlap",
     "symbols:\n  a:\n    layers:\n      - spans:\n          - {drawing: dot, frames: [1, 5]}\n"
     "          - {drawing: bar, frames: [5, 8]}\n",
     "test.yaml:4: a: spans overlap at frame 5"},
    {"symbol inside itself",
     "symbols:\n  a:\n    layers:\n      - symbol: b\n  b:\n    layers:\n      - symbol: a\n",
     "test.yaml:2: a: symbol contains itself: a > b > a"},
    {"segment of an unknown symbol", "symbols:\n  a:\n    segments:\n      normal: nobody\n",
     "test.yaml:4: a: unknown symbol nobody"},
    {"segments and layers", "symbols:\n  a:\n    segments: {x: null}\n    layers: []\n",
     "test.yaml:4: a: unknown key \"layers\""},
    {"pose of an unknown rig", "poses:\n  p:\n    rig: nobody\n",
     "test.yaml:3: p: unknown rig nobody"},
    {"part with an unknown parent",
     "rigs:\n  r:\n    parts:\n      arm: {drawing: bar, parent: body}\n",
     "test.yaml:4: r: part arm has no parent part \"body\""},
    {"parts that hang from each other",
     "rigs:\n  r:\n    parts:\n      a: {parent: b}\n      b: {parent: a}\n",
     "test.yaml:4: r: part a is its own ancestor"},
    {"part of an unknown drawing", "rigs:\n  r:\n    parts:\n      arm: {drawing: leg}\n",
     "test.yaml:4: r: unknown drawing leg"},
    {"move of an unknown part",
     "rigs:\n  r:\n    parts:\n      arm: {drawing: bar}\nposes:\n  p:\n    rig: r\n"
     "    move:\n      leg.turn: {1: 0}\n",
     "test.yaml:9: p: no part \"leg\" in rig r (channels are PART.CHANNEL)"},
    {"move of an unknown channel",
     "rigs:\n  r:\n    parts:\n      arm: {drawing: bar}\nposes:\n  p:\n    rig: r\n"
     "    move:\n      arm.spin: {1: 0}\n",
     "test.yaml:9: p: unknown channel \"spin\" (turn, x, y, scale, scaleX, scaleY, alpha)"},
    {"move beyond the length",
     "rigs:\n  r:\n    parts:\n      arm: {drawing: bar}\nposes:\n  p:\n    rig: r\n"
     "    frames: 4\n    move:\n      arm.turn: {1: 0, 9: 20}\n",
     "test.yaml:6: p: a move or show at frame 9 is beyond the length of 4 frames"},
    {"a label shown to a drawing",
     "rigs:\n  r:\n    parts:\n      arm: {drawing: bar}\nposes:\n  p:\n    rig: r\n"
     "    show: {arm: up}\n",
     "test.yaml:8: p: part arm is no symbol, so it has no labels to show"},
    {"a label its part lacks",
     "symbols:\n  face: {frames: 2, labels: {smile: 1}}\nrigs:\n  r:\n    parts:\n"
     "      head: {symbol: face}\nposes:\n  p:\n    rig: r\n    show: {head: laugh}\n",
     "test.yaml:10: p: symbol face has no label \"laugh\""},
};

// Serves both TEST_P and TEST_F. GetParam() has a value only in the TEST_P case; the TEST_F tests
// below must not call it.
class ManifestErrorsTest : public ManifestTest,
                           public ::testing::WithParamInterface<BadManifest> {};

// The fixture puts only drawings in the library, so any symbol found afterwards came from the
// failed load. Some rows also define a valid symbol, such as b with its label "on" beside an a
// that asks for "off"; that one must not be left behind either.
TEST_P(ManifestErrorsTest, StopsWithOneLineNamingFileLineAndName) {
  const BadManifest& bad = GetParam();
  EXPECT_EQ(load(bad.yaml), bad.message);
  EXPECT_TRUE(library.symbolNames().empty()) << "a failed load adds no symbol";
}

// Copying the rows copies only their pointers, which is fine because string literals last for the
// whole program.
INSTANTIATE_TEST_SUITE_P(Cases, ManifestErrorsTest, ::testing::ValuesIn(kBadManifests),
                         [](const ::testing::TestParamInfo<BadManifest>& testCase) {
                           // GoogleTest accepts only letters, digits and underscores here, so "not
                           // a map" becomes not_a_map. Two descriptions that differ only in
                           // punctuation would end up as the same name, which it rejects.
                           std::string name = testCase.param.what;
                           for (char& ch : name) {
                             // The cast matters because isalnum is undefined for a negative char
                             // other than EOF.
                             if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
                           }
                           return name;
                         });

TEST_F(ManifestErrorsTest, NamesAreUniqueAcrossManifests) {
  EXPECT_EQ(
      load({{"a.yaml", "symbols:\n  shared: {}\n"}, {"b.yaml", "\nsymbols:\n  shared: {}\n"}}),
      "b.yaml:3: shared: symbol defined twice (first at a.yaml:2)");
  EXPECT_EQ(load({{"a.yaml", "rigs:\n  r: {parts: {x: {}}}\n"},
                  {"b.yaml", "rigs:\n  r: {parts: {x: {}}}\n"}}),
            "b.yaml:2: r: rig defined twice (first at a.yaml:2)");
}

TEST_F(ManifestErrorsTest, SymbolsMayUseSymbolsOfAnyManifest) {
  // The file using lamp is read before the one defining it, so neither the symbol nor its label
  // "on" can be checked until all the files are read.
  EXPECT_EQ(load({{"a.yaml", "symbols:\n  room: {layers: [{symbol: lamp, show: on}]}\n"},
                  {"b.yaml", "symbols:\n  lamp: {frames: 2, labels: {on: 2}}\n"}}),
            "");
  // Relies on the load above having succeeded. This load() makes a new loader but keeps the
  // library, which now holds lamp, so the message names no earlier file or line, unlike a clash
  // within one load.
  EXPECT_EQ(load({{"c.yaml", "symbols:\n  lamp: {}\n"}}),
            "c.yaml:2: lamp: symbol already in the library");
}

}  // namespace
}  // namespace lumora::test
