// The settings screen's own links, settings of the build (apart from the link handler's).
#pragma once

namespace lumora {

inline constexpr const char* kSocialPage = LUMORA_SOCIAL_PAGE;
inline constexpr const char* kStorePage = LUMORA_STORE_PAGE;

}  // namespace lumora
