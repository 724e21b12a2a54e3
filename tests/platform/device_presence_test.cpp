// Focus, foreground and the back key through the real loop.
#include "device_loop_fixture.h"

namespace lumora::test {
namespace {

using synthetic::AppChange;
using synthetic::WindowChange;

// One event to push. The app flag decides which of the other two fields is read; the remaining one
// is only filler.
struct Signal {
  bool app;  // an app event rather than a window event
  WindowChange window;
  AppChange change;
};
// Named apart from synthetic::window and synthetic::app, which argument lookup would also find.
constexpr Signal win(WindowChange c) { return {false, c, AppChange::WillEnterBackground}; }
// Exposed is filler here: with the flag true, the window field is never pushed.
constexpr Signal fromApp(AppChange c) { return {true, WindowChange::Exposed, c}; }

// A sequence of signals and the whole log it must leave, in order. An empty log means the stage
// must hear nothing.
struct PresenceCase {
  const char* what;
  std::vector<Signal> signals;
  Log expected;
};

TEST_F(LoopTest, EachLossAndReturnIsOneDeactivationAndOneActivation) {
  const PresenceCase cases[] = {
      {"focus moves to another window and back",
       {win(WindowChange::FocusLost), win(WindowChange::FocusGained)},
       {"deactivate", "activate"}},
      {"a desktop's minimise and restore",
       {win(WindowChange::FocusLost), win(WindowChange::Hidden), win(WindowChange::Minimised),
        win(WindowChange::Shown), win(WindowChange::Restored), win(WindowChange::FocusGained)},
       {"deactivate", "activate"}},
      {"a restore that is told before the focus",
       {win(WindowChange::Minimised), win(WindowChange::FocusLost), win(WindowChange::FocusGained),
        win(WindowChange::Restored)},
       {"deactivate", "activate"}},
      {"a phone going to the background and back",
       {fromApp(AppChange::WillEnterBackground), win(WindowChange::FocusLost),
        win(WindowChange::Minimised), fromApp(AppChange::DidEnterBackground),
        fromApp(AppChange::WillEnterForeground), fromApp(AppChange::DidEnterForeground),
        win(WindowChange::Restored), win(WindowChange::FocusGained)},
       {"deactivate", "activate"}},
      {"the same news twice",
       {win(WindowChange::FocusLost), win(WindowChange::FocusLost), win(WindowChange::FocusGained),
        win(WindowChange::FocusGained)},
       {"deactivate", "activate"}},
      {"news of what already holds",
       {win(WindowChange::FocusGained), win(WindowChange::Restored)},
       {}},
      {"a window hidden while it keeps the focus",
       {win(WindowChange::Hidden), win(WindowChange::Shown)},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole sequence is queued before a single pump, so repeated news must be merged even when
    // it arrives in one batch. For Minimised, FocusLost, FocusGained, Restored, the two losses
    // give one deactivation and the two returns one activation.
    for (const Signal& s : c.signals) {
      ASSERT_TRUE(s.app ? synthetic::app(s.change) : synthetic::window(window(), s.window));
    }
    loop->pumpEvents();
    EXPECT_EQ(takeLog(), c.expected);
    // The cases share one loop, so one that ended inactive would change what the next logs. Taking
    // the log above also empties it for the next case.
    EXPECT_TRUE(loop->active());  // every case ends where it began
  }
}

TEST_F(LoopTest, EscapeAndThePhonesBackKeyAreTheBackKey) {
  int backs = 0;
  // Preventing the default marks the key as handled, which is what keeps the exit request false at
  // the end; the next test shows the same key without a handler.
  stage().addEventListener(EventType::KeyDown, [&](const Event& e) {
    if (e.key == Key::Back) ++backs;
    e.preventDefault();
  });
  ASSERT_TRUE(synthetic::keyDown(synthetic::KeyName::Escape));
  ASSERT_TRUE(synthetic::keyDown(synthetic::KeyName::PhoneBack));
  ASSERT_TRUE(synthetic::keyDown(synthetic::KeyName::PhoneBack, /*repeat=*/true));
  ASSERT_TRUE(synthetic::keyDown(synthetic::KeyName::Space));
  loop->pumpEvents();
  // Escape and the first phone back press count one each. The repeat of a held key adds nothing,
  // and Space is not the back key.
  EXPECT_EQ(backs, 2);
  EXPECT_FALSE(loop->exitRequested());
}

TEST_F(LoopTest, ABackKeyThatNobodyHandlesLeavesTheAppAsOnAPhone) {
  // The fixture listens for no key events, so nothing prevents the default and the loop asks to
  // exit, with status 0 as for a normal end.
  ASSERT_TRUE(synthetic::keyDown(synthetic::KeyName::Escape));
  loop->pumpEvents();
  EXPECT_TRUE(loop->exitRequested());
  EXPECT_EQ(loop->exitStatus(), 0);
}

TEST_F(LoopTest, ClosingTheWindowEndsTheLoop) {
  // Queued before the loop starts, and not pumped here, so that run itself has to read it. If run
  // ignored the event, this test would hang instead of failing.
  ASSERT_TRUE(synthetic::quit());
  EXPECT_EQ(loop->run(), 0);
}

}  // namespace
}  // namespace lumora::test
