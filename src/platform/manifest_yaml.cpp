/*
 * Turns YAML nodes into checked C++ values, or throws an AssetError that says where the bad value
 * stands. The readers take a Where for the surrounding entry and, on a bad value, move it to the
 * line of the offending node and call fail(). Richer readers are built on simpler ones:
 * frameList() uses frameNumber(), which uses wholeNumber(), which uses isFrameNumber(). No state
 * is kept between calls.
 */
#include "manifest_yaml.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "asset_error.h"

namespace lumora::manifest {

Where Where::at(const YAML::Node& node) const {
  Where w = *this;
  // yaml-cpp counts lines from 0 and gives a negative line for a node without a position, in which
  // case the line already held stays.
  const int markLine = node.Mark().line;
  if (markLine >= 0) w.line = markLine + 1;
  return w;
}

// Built by appending: GCC 12 at -O3 warns falsely about `":" + std::to_string(...)`.
std::string Where::message(const std::string& problem) const {
  std::string m = place();
  m.append(": ");
  if (!name.empty()) m.append(name).append(": ");
  return m.append(problem);
}

std::string Where::place() const {
  std::string p = file;
  if (line > 0) p.append(":").append(std::to_string(line));
  return p;
}

// Never returns, so the readers use a value after their check without an else branch.
void fail(const Where& where, const std::string& problem) {
  throw AssetError(where.message(problem));
}

void expectMap(const YAML::Node& node, const Where& where, const std::string& what) {
  if (!node.IsMap()) fail(where.at(node), what + " must be a map");
}

void allowKeys(const YAML::Node& map, const Where& where,
               std::initializer_list<std::string_view> keys) {
  for (const auto& entry : map) {
    const std::string key = entry.first.Scalar();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      fail(where.at(entry.first), "unknown key \"" + key + "\"");
    }
  }
}

// A key written without a value is defined too, as null; the readers of single values then refuse
// it. The map is const, so asking adds no key.
bool has(const YAML::Node& map, const char* key) { return map[key].IsDefined(); }

std::string text(const YAML::Node& node, const Where& where, const std::string& what) {
  if (!node.IsScalar()) fail(where.at(node), what + " must be a name or text");
  return node.Scalar();
}

// Accepts "0" and "007", but not "-3", "1.5" or an empty text. The cast is needed because
// std::isdigit is undefined for negative chars, which UTF-8 bytes can be.
bool isFrameNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

int wholeNumber(const YAML::Node& node, const Where& where, const std::string& what) {
  const std::string s = node.IsScalar() ? node.Scalar() : std::string();
  const bool negative = !s.empty() && s[0] == '-';
  // Nine characters at most, sign included, keep std::stoi in range: 999999999 fits an int. A lone
  // "-" leaves no digits and is refused.
  if (!isFrameNumber(negative ? s.substr(1) : s) || s.size() > 9) {
    fail(where.at(node), what + " must be a whole number");
  }
  return std::stoi(s);
}

int frameNumber(const YAML::Node& node, const Where& where, const std::string& what) {
  const int f = wholeNumber(node, where, what);
  if (f < 1) fail(where.at(node), what + " must be 1 or more");
  return f;
}

double number(const YAML::Node& node, const Where& where, const std::string& what) {
  double v = 0;
  // YAML can write infinity and NaN as numbers, so a successful decode is not enough.
  if (!node.IsScalar() || !YAML::convert<double>::decode(node, v) || !std::isfinite(v)) {
    fail(where.at(node), what + " must be a number");
  }
  return v;
}

bool flag(const YAML::Node& node, const Where& where, const std::string& what) {
  bool v = false;
  if (!node.IsScalar() || !YAML::convert<bool>::decode(node, v)) {
    fail(where.at(node), what + " must be true or false");
  }
  return v;
}

Point pair(const YAML::Node& node, const Where& where, const std::string& what) {
  if (!node.IsSequence() || node.size() != 2) fail(where.at(node), what + " must be [x, y]");
  return {number(node[0], where, what), number(node[1], where, what)};
}

std::pair<double, double> scales(const YAML::Node& node, const Where& where) {
  if (node.IsSequence()) {
    const Point p = pair(node, where, "scale");
    return {p.x, p.y};
  }
  const double s = number(node, where, "scale");
  return {s, s};
}

// The quotes matter in the manifest: after a space, a bare # starts a YAML comment, so the value
// would be null and refused here.
std::uint32_t colour(const YAML::Node& node, const Where& where) {
  const std::string s = node.IsScalar() ? node.Scalar() : std::string();
  constexpr std::size_t kLength = 7;  // #rrggbb
  const bool ok =
      s.size() == kLength && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      });
  if (!ok) fail(where.at(node), "a colour must be written \"#rrggbb\"");
  return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// An empty list gives an empty vector. Order and repeats are kept.
std::vector<int> frameList(const YAML::Node& node, const Where& where, const std::string& what) {
  std::vector<int> frames;
  if (node.IsSequence()) {
    for (const auto& f : node) frames.push_back(frameNumber(f, where, what));
  } else {
    frames.push_back(frameNumber(node, where, what));
  }
  return frames;
}

std::string frameOrLabel(const YAML::Node& node, const Where& where, const std::string& what) {
  std::string s = text(node, where, what);
  // Also refuses more than nine digits. The text is returned as written, so "07" stays "07".
  if (isFrameNumber(s)) static_cast<void>(frameNumber(node, where, what));  // refuses 0
  return s;
}

}  // namespace lumora::manifest
