// Zorie's look symbols: each shows its look value as it was when the symbol came into being.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/asset_loader.h"
#include "shell/look_symbols.h"
#include "shell_fixture.h"

namespace lumora::test {
namespace {

class LookSymbolsTest : public ShellTest {
 protected:
  void SetUp() override {
    // Small stand-ins for the look symbols: "normal" and two looks each, and a part.
    ArtBuilder b{library_};
    for (const LookSymbol& look : lookSymbols()) {
      auto s = b.symbol(look.symbol, 3);
      s->labels = {{"normal", 1}, {"first", 2}, {"second", 3}};
      ArtBuilder::stopOn(*s, {1, 2, 3});
      ArtBuilder::button(*s, "part", 0, 0);
      b.add(s);
    }
    ShellTest::SetUp();
  }
  ClipPtr make(const std::string& symbol) {
    auto clip = game().runtime.make(symbol);
    game().runtime.stage().addChild(clip);
    made_.push_back(clip);
    return clip;
  }
  void TearDown() override {
    for (auto& c : made_) game().runtime.stage().removeChild(c.get());
    ShellTest::TearDown();
  }
  std::vector<ClipPtr> made_;
};

TEST_F(LookSymbolsTest, ALookSymbolShowsTheLookOfTheMomentItWasMade) {
  for (const LookSymbol& look : lookSymbols()) {
    SCOPED_TRACE(look.symbol);
    state().*look.look = "normal";
    ClipPtr before = make(look.symbol);
    EXPECT_EQ(before->currentLabel(), "normal");
    EXPECT_FALSE(before->isPlaying());
    state().*look.look = "first";
    ClipPtr after = make(look.symbol);
    EXPECT_EQ(after->currentLabel(), "first");
    EXPECT_EQ(before->currentLabel(), "normal");
    // Presses on its parts count as presses on the look symbol itself where the table says so.
    const DisplayObject* hit = game().runtime.stage().hitTarget({40, 40});
    EXPECT_EQ(hit == after.get(), look.partsTakeNoPresses);
  }
}

TEST_F(LookSymbolsTest, TheMenusResetBringsEveryLookBackToNormal) {
  for (const LookSymbol& look : lookSymbols()) state().*look.look = "second";
  root().createWelcome();
  for (const LookSymbol& look : lookSymbols()) {
    EXPECT_EQ(make(look.symbol)->currentLabel(), "normal") << look.symbol;
  }
}

TEST_F(LookSymbolsTest, ALookTheSymbolLacksIsAnError) {
  state().babyShoes = "slippers";
  EXPECT_THROW(make("shoseees_198"), std::logic_error);
}

// The six shades of a make-up category, as the make-up room writes them: "fr_lipstick1" and on.
std::vector<std::string> shades(const std::string& category) {
  constexpr int kShades = 6;
  std::vector<std::string> out;
  for (int i = 1; i <= kShades; ++i) out.push_back("fr_" + category + std::to_string(i));
  return out;
}

// The real puppet carries every label that the rooms write.
TEST(LookSymbolArt, EveryLookTheRoomsWriteIsALabelOfItsSymbols) {
  const Library library = loadAssets(LUMORA_TEST_DATA_DIR);
  const std::map<std::string, std::vector<std::string>> written{
      {"ZorieCheekLook", shades("foundation")},
      {"ZorieLipsLook", shades("lipstick")},
      {"ZorieEyeLinerLook", shades("eyeLiner")},
      {"ZorieLashesLook", shades("eyeLashesh")},
      {"ZorieHairLook", {"wetPony", "styleHair", "ponyOpen"}},
      {"ZorieHairLook2", {"wetPony", "styleHair", "ponyOpen"}},
      {"zorlegcopy_193", {"finalPantD", "extraOrdnery"}},
      {"zorleg_283", {"finalPantD", "extraOrdnery"}},
      {"shoseees_198", {"finalShoes"}},
      {"ZRarm1copy2_199", {"finalHandD"}},
      {"ZRdressnew_200", {"yellowTop", "redJacket", "beltDress", "necklessDress", "finalDress"}},
      {"ZRdresscopy_284", {"finalDress"}},
  };
  for (const LookSymbol& look : lookSymbols()) {
    SCOPED_TRACE(look.symbol);
    ASSERT_TRUE(library.hasSymbol(look.symbol));
    const SymbolDef& def = *library.symbol(look.symbol);
    EXPECT_EQ(def.frameOf("normal"), 1);
    auto it = written.find(look.symbol);
    if (it == written.end()) continue;
    for (const std::string& label : it->second) EXPECT_TRUE(def.hasLabel(label)) << label;
  }
}

}  // namespace
}  // namespace lumora::test
