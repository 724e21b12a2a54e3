// Typed reading of manifest YAML: every wrong type, missing value or unknown key is an AssetError
// that names the file, the line and the symbol, rig or pose it belongs to.
#pragma once

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/geometry.h"

namespace lumora::manifest {

struct Where {
  std::string file;
  std::string name;  // the symbol, rig or pose; may be empty
  int line = 0;      // from 1; 0 when unknown

  // The same, at the line of `node` (when it has one).
  [[nodiscard]] Where at(const YAML::Node& node) const;
  [[nodiscard]] std::string message(const std::string& problem) const;
  [[nodiscard]] std::string place() const;  // FILE:LINE
};

[[noreturn]] void fail(const Where& where, const std::string& problem);

// A map that holds only the keys given.
void expectMap(const YAML::Node& node, const Where& where, const std::string& what);
void allowKeys(const YAML::Node& map, const Where& where,
               std::initializer_list<std::string_view> keys);
[[nodiscard]] bool has(const YAML::Node& map, const char* key);

[[nodiscard]] std::string text(const YAML::Node& node, const Where& where, const std::string& what);
[[nodiscard]] int wholeNumber(const YAML::Node& node, const Where& where, const std::string& what);
[[nodiscard]] int frameNumber(const YAML::Node& node, const Where& where, const std::string& what);
[[nodiscard]] double number(const YAML::Node& node, const Where& where, const std::string& what);
[[nodiscard]] bool flag(const YAML::Node& node, const Where& where, const std::string& what);
[[nodiscard]] Point pair(const YAML::Node& node, const Where& where, const std::string& what);
// One number for both, or [x, y].
[[nodiscard]] std::pair<double, double> scales(const YAML::Node& node, const Where& where);
// "#3d2038" as 0x3d2038.
[[nodiscard]] std::uint32_t colour(const YAML::Node& node, const Where& where);
// One frame, or a list of frames.
[[nodiscard]] std::vector<int> frameList(const YAML::Node& node, const Where& where,
                                         const std::string& what);
// A frame number as text (as a clip resolves it) or a label.
[[nodiscard]] std::string frameOrLabel(const YAML::Node& node, const Where& where,
                                       const std::string& what);
[[nodiscard]] bool isFrameNumber(const std::string& s);

}  // namespace lumora::manifest
