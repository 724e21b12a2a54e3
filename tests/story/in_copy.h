// Work done in a copy of this process, for a test that tries what an act would do without doing
// it in the game it plays: after the fork the copy shares nothing with the caller, so whatever
// the work changes (the game, the test's own records) is gone when the copy ends. Only the text
// that the work returns comes back.
#pragma once

#include <functional>
#include <string>

namespace lumora::test {

// What `work` returned in a copy of this process. A copy that threw or did not end normally
// returns a line that says so instead, after whatever it had written.
[[nodiscard]] std::string inCopy(const std::function<std::string()>& work);

}  // namespace lumora::test
