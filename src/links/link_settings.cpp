/*
 * Gathers the build's link constants into one LinkSettings object, made on the first call and
 * shared by all later ones.
 */
#include "links/link_settings.h"

#include "links/link_build_settings.h"

namespace lumora {

const LinkSettings& buildLinkSettings() {
  namespace b = build_links;
  // Designated initializers must keep the order in which LinkSettings declares its fields.
  static const LinkSettings settings{
      .WPLMore = b::kMakerSeriesGames,
      .GPMore = b::kAndroidDeveloper,
      .APPSMore = b::kIosDeveloper,
      .AZSMore = b::kAmzSearch,
      .WPLAddGames = b::kMakerDownloads,
      .ZLDAddGames = b::kSeriesDownloads,
      .WPLLogo = b::kMakerPortal,
      .ZLDLogo = b::kSeriesPortal,
      .WPLFBLogo = b::kMakerSocial,
      .ZLDFBLogo = b::kSeriesSocial,
      .siteURL = b::kSite,
      .CATEGORY = b::kSeriesCategory,
      .video = b::kVideo,
  };
  return settings;
}

}  // namespace lumora
