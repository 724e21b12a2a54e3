// The one exception of broken art: a message of the form `FILE: NAME: problem` (with the line,
// `FILE:LINE: NAME: problem`, where one is known), shown as one line.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lumora {

class AssetError : public std::runtime_error {
 public:
  // Line breaks in the message (from a library's text or a manifest's) become spaces.
  explicit AssetError(std::string message) : std::runtime_error(oneLine(std::move(message))) {}

 private:
  static std::string oneLine(std::string m) {
    std::replace_if(
        m.begin(), m.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return m;
  }
};

}  // namespace lumora
