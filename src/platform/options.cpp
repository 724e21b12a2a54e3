/*
 * Reads the arguments from left to right into one ParsedOptions and stops at the first bad one.
 * The action is chosen only after the loop, so an error further along still beats a --help already
 * seen, and --help beats --version in either order.
 */
#include "platform/options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace lumora {

namespace {

// Smaller than this cannot show a tappable screen; larger is no display anyone has.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

std::optional<int> parseSide(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "12a" stops before the end, while an empty text, a leading
  // space or a number too large for int sets an error. "-5" does parse, and the range check below
  // refuses it.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  if (value < kMinSide || value > kMaxSide) return std::nullopt;
  return value;
}

// "WxH", both sides in range.
bool parseSize(std::string_view text, WindowOptions& window) {
  // Splits at the first 'x', so "800x600x2" leaves "600x2" as the height, which parseSide refuses.
  // "800x" leaves an empty height, refused as well.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  const auto width = parseSide(text.substr(0, cross));
  const auto height = parseSide(text.substr(cross + 1));
  if (!width || !height) return false;
  // Written only once both sides are good, so a bad size leaves the window as it was.
  window.width = *width;
  window.height = *height;
  return true;
}

ParsedOptions failure(std::string message) {
  ParsedOptions result;
  result.action = ParsedOptions::Action::Fail;
  result.error = std::move(message) + " (see --help)";
  return result;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  bool help = false;
  bool version = false;
  bool sized = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--fullscreen") {
      result.window.fullscreen = true;
    } else if (arg == "--size" || arg.rfind("--size=", 0) == 0) {
      std::string value;
      if (arg == "--size") {
        if (i + 1 == args.size()) return failure("--size needs a size such as 1200x720");
        // Takes the next argument whatever it looks like, and steps past it: "--size --help" is a
        // bad size, not a call for help.
        value = args[++i];
      } else {
        value = arg.substr(std::string_view("--size=").size());
      }
      if (!parseSize(value, result.window)) {
        return failure("bad size '" + value + "' for --size: give WxH, each side " +
                       std::to_string(kMinSide) + " to " + std::to_string(kMaxSide));
      }
      sized = true;
    } else if (arg.rfind('-', 0) == 0) {
      return failure("unknown option '" + arg + "'");
    } else {
      return failure("unexpected argument '" + arg + "'");
    }
  }
  // The flag is needed because an explicit 1200x720 looks the same as the default size.
  if (sized && result.window.fullscreen)
    return failure("--size and --fullscreen exclude each other");
  if (help) {
    result.action = ParsedOptions::Action::Help;
  } else if (version) {
    result.action = ParsedOptions::Action::Version;
  }
  return result;
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 to skip the program's name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseOptions(args);
}

std::string helpText() {
  return "Usage: lumora [--size WxH | --fullscreen]\n"
         "A story game for small children. The window stands for a phone's screen.\n"
         "\n"
         "  --size WxH     window of W by H pixels (default 1200x720)\n"
         "  --fullscreen   fill the whole screen\n"
         "  --help         show this help\n"
         "  --version      show the version\n";
}

std::string versionLine(const std::string& version) { return "lumora " + version; }

}  // namespace lumora
