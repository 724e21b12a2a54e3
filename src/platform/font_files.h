// The font files of the weights a text may name, in the data's fonts folder.
#pragma once

namespace lumora {

struct FontFile {
  const char* weight;
  const char* file;
};

inline constexpr FontFile kFontFiles[] = {{"regular", "Quicksand-Regular.ttf"},
                                          {"medium", "Quicksand-Medium.ttf"},
                                          {"bold", "Quicksand-Bold.ttf"}};

}  // namespace lumora
