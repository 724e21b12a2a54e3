// Which addresses the game may hand to the system for opening.
//
// Every address the game opens is fixed when it is built, and all of them are pages: a web page,
// or a title's page in one of the three app stores. Anything else (a file, a script, another
// app's scheme, an address with spaces that systems split differently) could make the system do
// more than show a page, so it is refused. The device layer asks the same question before it
// passes an address on, so a refusal here and there agree.
//
// Accepted, letter case of the scheme aside: `http://` and `https://` followed by a host, and the
// three stores' own schemes followed by a non-empty path; made only of the characters an address
// may hold unescaped (letters, digits, `-._~:/?#[]@!$&'()*+,;=` and `%`). That leaves out every
// space and control character, non-ASCII ones too, and the quote, backslash and brackets with
// which a system's command line for its browser could be broken open.
#pragma once

#include <array>
#include <string_view>

namespace lumora {

// The schemes accepted, each with its "://".
inline constexpr std::array<std::string_view, 5> kOpenableSchemes{
    "http://", "https://", "market://", "itms-apps://", "amzn://"};

[[nodiscard]] bool isOpenableAddress(std::string_view url);

}  // namespace lumora
