/*
 * Turns the command line into one Options value, and never throws for bad input: a mistake comes
 * back as Action::Fail with a line to print. parse() walks the arguments once, handing each value
 * to a small reader (number, whole, rect, colour) that returns false for text it can't use, and
 * range checks follow at the option itself. Rules that involve several options wait until the walk
 * is over, so options can come in any order.
 */
#include "preview_options.h"

#include <cmath>
#include <sstream>

namespace lumora::preview {

namespace {

// The error text for --scale spells out this 8, so the two must change together; the messages for
// ticks and columns are built from their constants.
constexpr double kMaxScale = 8;
constexpr int kMaxColumns = 100;
constexpr int kMaxTicks = 25 * 60;
constexpr int kRgbDigits = 6;
constexpr std::uint32_t kOpaque = 0xFF000000;

// The whole text has to be one number: eof() turns down "12px", where reading stops at the p. Only
// finite values pass, because a NaN would slip through range checks such as `o.margin < 0`, which
// are false for it.
bool number(const std::string& text, double& value) {
  std::istringstream in(text);
  in >> value;
  return in && in.eof() && std::isfinite(value);
}

// Accepts a number by its value, not its spelling, so "3.0" and "1e3" give 3 and 1000 while "2.5"
// fails. The limit of 1e9 keeps the cast within int. On failure `value` is left as it was.
bool whole(const std::string& text, int& value) {
  double v = 0;
  if (!number(text, v) || v != std::floor(v) || std::abs(v) > 1e9) return false;
  value = static_cast<int>(v);
  return true;
}

bool rect(const std::string& text, Rect& r) {
  double v[4];
  std::istringstream in(text);
  std::string part;
  for (double& x : v) {
    if (!std::getline(in, part, ',') || !number(part, x)) return false;
  }
  // A fifth field is an error: "0,0,10,20" passes, "0,0,10,20,5" does not.
  if (std::getline(in, part, ',')) return false;
  r = {v[0], v[1], v[2], v[3]};
  return !r.empty();
}

// Gives ARGB: "ff8000" and "#ff8000" both become 0xFFFF8000, and "transparent" becomes 0, with no
// alpha.
bool colour(const std::string& text, std::uint32_t& argb) {
  if (text == "transparent") {
    argb = 0;
    return true;
  }
  const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != kRgbDigits) return false;
  std::size_t used = 0;
  try {
    argb = kOpaque | static_cast<std::uint32_t>(std::stoul(digits, &used, 16));
  } catch (const std::exception&) {
    return false;
  }
  // stoul stops quietly at the first character that isn't hex: "12zz56" reads as 0x12 with `used`
  // at 2, and is refused here.
  return used == digits.size();
}

// Starts from fresh Options, so nothing parsed before the mistake, nor a half-checked value
// written straight into a field, reaches the caller.
Options failed(const std::string& line) {
  Options o;
  o.action = Options::Action::Fail;
  o.error = line;
  return o;
}

}  // namespace

const char* usage() {
  return "usage: lumora-preview SYMBOL [--label L | --frame N] [--sheet] -o OUT.png [options]\n"
         "       lumora-preview --list [--data DIR]\n"
         "\n"
         "Draws a symbol of the game's art through the game's renderer into a PNG file.\n"
         "\n"
         "  --label L         the frame labelled L (with --sheet: the frames of that label)\n"
         "  --frame N         frame N, from 1 (default: frame 1)\n"
         "  --sheet           a contact sheet of every frame, each numbered and labelled\n"
         "  --ticks T         let nested animations play T ticks (25 a second) first\n"
         "  --area X,Y,W,H    the part to draw, in the symbol's points (default: all it draws)\n"
         "  --margin M        points around what is drawn (default 8)\n"
         "  --scale S         pixels a point (default 1; the art is baked for 2)\n"
         "  --columns C       frames across a contact sheet\n"
         "  --background RRGGBB|transparent   what lies under the art (default ffffff)\n"
         "  --data DIR        the data folder (default: share/lumora beside the program)\n"
         "  -o, --output OUT  the PNG file to write\n"
         "  --list            the symbols, with their frames and labels\n";
}

Options parse(const std::vector<std::string>& args) {
  Options o;
  bool list = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so a value may begin with a dash, as in
    // `--area -5,-5,10,10`. It moves the loop's own index on; `a` still refers to the option's
    // name afterwards.
    const auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Help wins over whatever follows it, but a mistake earlier on the line has already returned.
    if (a == "-h" || a == "--help") {
      o.action = Options::Action::Help;
      return o;
    }
    if (a == "--list") {
      list = true;
    } else if (a == "--sheet") {
      o.sheet = true;
    } else if (a == "--label") {
      if (!value(v) || v.empty()) return failed("--label needs a label");
      o.label = v;
    } else if (a == "--frame") {
      int n = 0;
      if (!value(v) || !whole(v, n) || n < 1) return failed("--frame needs a frame number from 1");
      o.frame = n;
    } else if (a == "--ticks") {
      if (!value(v) || !whole(v, o.ticks) || o.ticks < 0 || o.ticks > kMaxTicks) {
        return failed("--ticks needs a number of ticks from 0 to " + std::to_string(kMaxTicks));
      }
    } else if (a == "--area") {
      Rect r;
      if (!value(v) || !rect(v, r)) return failed("--area needs X,Y,W,H with a width and height");
      o.area = r;
    } else if (a == "--margin") {
      if (!value(v) || !number(v, o.margin) || o.margin < 0) {
        return failed("--margin needs a number of points, 0 or more");
      }
    } else if (a == "--scale") {
      if (!value(v) || !number(v, o.scale) || o.scale <= 0 || o.scale > kMaxScale) {
        return failed("--scale needs a number above 0 and up to 8");
      }
    } else if (a == "--columns") {
      if (!value(v) || !whole(v, o.columns) || o.columns < 1 || o.columns > kMaxColumns) {
        return failed("--columns needs a number from 1 to " + std::to_string(kMaxColumns));
      }
    } else if (a == "--background") {
      if (!value(v) || !colour(v, o.background)) {
        return failed("--background needs RRGGBB in hex or \"transparent\"");
      }
    } else if (a == "--data") {
      if (!value(v) || v.empty()) return failed("--data needs a folder");
      o.dataDir = v;
    } else if (a == "-o" || a == "--output") {
      if (!value(v) || v.empty()) return failed(a + " needs a file name");
      o.output = v;
    } else if (!a.empty() && a[0] == '-') {
      return failed("unknown option " + a + " (see --help)");
    } else if (o.symbol.empty()) {
      o.symbol = a;
    } else {
      return failed("one symbol at a time: " + o.symbol + " or " + a);
    }
  }
  // Checked after the loop so that a symbol is refused on either side of --list. No output file is
  // needed here.
  if (list) {
    if (!o.symbol.empty()) return failed("--list takes no symbol");
    o.action = Options::Action::List;
    return o;
  }
  if (o.symbol.empty()) return failed("which symbol? (see --help)");
  if (o.output.empty()) return failed("where to? give -o OUT.png");
  if (o.label && o.frame) return failed("--label or --frame, not both");
  if (o.sheet && o.frame) return failed("a contact sheet shows every frame: drop --frame");
  // Zero means --columns was not given, which works because the option itself accepts nothing
  // below 1.
  if (!o.sheet && o.columns != 0) return failed("--columns is for a contact sheet");
  return o;
}

}  // namespace lumora::preview
