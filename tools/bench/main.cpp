// The benchmark of the whole story: plays it five times over (the story's routes in turn, all on
// the wide canvas) on the game's renderer in a window of 1200 × 720 and with its sound decoded
// and mixed, then the first five screens in real time (ScreensBench) and five starts of the
// executable (first_picture.h), and prints what it measured as `name=value` lines (see Figures).
//
//   lumora-bench [--stories N] [--compare]
//
// With --compare, each route is played on its own canvas (two on each) and every picture, drawn
// in areas and in parts as the game draws it, is compared with the same drawn whole, each drawing
// as one quad.
//
// With no display it needs SDL_VIDEODRIVER=offscreen, which draws through OpenGL all the same.
// The status is 0 when every story was played to its end, whatever the figures; 1 when one
// failed (its failures are on standard error), 2 for a bad command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "bench_screen.h"
#include "figures.h"
#include "first_picture.h"
#include "screens_bench.h"
#include "story_bench.h"

namespace {

constexpr int kStories = 5;
constexpr int kStarts = 5;
constexpr int kUsage = 2;

using lumora::bench::BenchScreen;
using lumora::bench::Figures;
using lumora::bench::ScreensBench;
using lumora::bench::StoryBench;

// A line a story on standard error, and the failures of the play where there are any; the
// memory after each story, once the story has been dropped.
class StoryProgress final : public ::testing::EmptyTestEventListener {
 public:
  explicit StoryProgress(Figures& figures) : figures_(figures) {}

  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::cerr << (result.file_name() != nullptr ? result.file_name() : "?") << ':'
              << result.line_number() << ": " << result.message() << '\n';
  }
  void OnTestEnd(const ::testing::TestInfo& story) override {
    if (story.result()->Passed() && std::string(story.test_suite_name()) == "Story")
      figures_.storyEnded();
    std::cerr << story.name() << (story.result()->Passed() ? ": played in " : ": FAILED after ")
              << story.result()->elapsed_time() << " ms\n";
  }

 private:
  Figures& figures_;
};

struct Asked {
  int stories = kStories;
  bool compare = false;
  bool valid = true;
};

Asked asked(int argc, char** argv) {
  Asked a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--compare") {
      a.compare = true;
    } else if (arg == "--stories" && i + 1 < argc) {
      a.stories = std::atoi(argv[++i]);
      a.valid = a.valid && a.stories > 0;
    } else {
      a.valid = false;
    }
  }
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const Asked run = asked(argc, argv);
  if (!run.valid) {
    std::cerr << "usage: lumora-bench [--stories N] [--compare]\n";
    return kUsage;
  }
  try {
    BenchScreen screen(std::string(LUMORA_TEST_DATA_DIR) + "/sound");
    Figures figures;
    for (int i = 0; i < run.stories; ++i) {
      lumora::test::StoryRoute route =
          lumora::test::kStoryRoutes[i % std::size(lumora::test::kStoryRoutes)];
      if (!run.compare) route.tall = false;  // the window's own shape
      ::testing::RegisterTest("Story", (std::to_string(i + 1) + "_" + route.name).c_str(), nullptr,
                              nullptr, __FILE__, __LINE__,
                              [&screen, &figures, route, &run]() -> ::testing::Test* {
                                return new StoryBench(screen, figures, route, run.compare);
                              });
    }
    ::testing::RegisterTest(
        "Screens", "InRealTime", nullptr, nullptr, __FILE__, __LINE__,
        [&screen, &figures]() -> ::testing::Test* { return new ScreensBench(screen, figures); });
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new StoryProgress(figures));
    const int played = RUN_ALL_TESTS();
    figures.firstPictureMs = lumora::bench::timeFirstPictures(kStarts);
    figures.report(std::cout, std::cerr);
    return played == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& e) {
    std::cerr << "lumora-bench: " << e.what() << '\n';
    return EXIT_FAILURE;
  }
}
