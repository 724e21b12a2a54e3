// The portal codes: each names the outlet a build is made for. They are compared exactly, letter
// case included, so "gp" is a code of its own that chooses no links.
#pragma once

namespace lumora::portal {

inline constexpr const char* kMakerPortal = "WPL";   // the maker's games portal on the web
inline constexpr const char* kSeriesPortal = "ZLD";  // the series' own games portal on the web
// The three app stores, named for the platforms whose builds they serve ("android", "ios", "amz").
inline constexpr const char* kAndroidStore = "GP";
inline constexpr const char* kIosStore = "APPS";
inline constexpr const char* kAmzStore = "AZS";

// The key of this game in the link table, and the series' key in the category table.
inline constexpr const char* kOwnTitle = "ZRLumora";
inline constexpr const char* kSeriesCategory = "baby-zorie";

}  // namespace lumora::portal
