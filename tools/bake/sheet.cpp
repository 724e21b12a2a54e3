/*
 * Scans a sheet with GLib's markup parser, then builds the text to render from the original bytes.
 * The callbacks keep a stack of element names in ScanState, by which they recognise the direct
 * children of the root's defs, collect them as drawings, and refuse bad ids or group opacity. Only
 * after a complete parse does readSheet insert one use element per drawing and record its id in
 * that drawing.
 */
#include "sheet.h"

#include <glib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "bake_error.h"

namespace lumora::bake {

namespace {

constexpr std::string_view kHitPrefix = "hit";
constexpr std::string_view kUsePrefix = "lumora-bake-";
constexpr std::array<std::string_view, 11> kDrawable = {"g",       "path",    "rect",     "circle",
                                                        "ellipse", "polygon", "polyline", "line",
                                                        "use",     "text",    "image"};

// Drops a namespace prefix, so that svg:path is matched as path.
std::string_view localName(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool drawable(std::string_view name) {
  for (auto d : kDrawable) {
    if (d == name) return true;
  }
  return false;
}

// Shared by the two callbacks through the parser's user data; it must outlive the parse context.
struct ScanState {
  std::string file;
  std::vector<std::string> stack;  // local names, root first
  std::set<std::string> ids;
  std::vector<SheetDrawing> drawings;
  bool inHitArea = false;  // inside a hit area of <defs>, where opacity="0" is the rule
  std::string rootName;    // as written, for finding its end tag
  std::string problem;     // set by a callback that refuses the sheet
};

void onStart(GMarkupParseContext* /*context*/, const gchar* name, const gchar** attrNames,
             const gchar** attrValues, gpointer data, GError** error) {
  auto* s = static_cast<ScanState*>(data);
  const std::string_view local = localName(name);
  if (s->stack.empty()) s->rootName = name;
  const char* id = nullptr;
  bool hasOpacity = false;
  for (int i = 0; attrNames[i] != nullptr; ++i) {
    if (std::string_view(attrNames[i]) == "id") id = attrValues[i];
    if (std::string_view(attrNames[i]) == "opacity") hasOpacity = true;
  }
  // Tested before this element is pushed: a stack of just the root and defs means that this is a
  // direct child of defs.
  const bool inRootDefs = s->stack.size() == 2 && s->stack[1] == "defs";
  s->stack.emplace_back(local);
  // Set only at direct children of defs, so that everything nested in a hit area inherits it. It
  // stays set after the area ends, until the next direct child decides anew.
  if (inRootDefs) s->inHitArea = id != nullptr && std::string_view(id).starts_with(kHitPrefix);
  // The renderer clips a part drawn with group opacity to the quarter right of and below the
  // origin, where every drawing has half of itself; fill-opacity and stroke-opacity are safe.
  const bool inDefs = s->stack.size() >= 3 && s->stack[1] == "defs";
  if (hasOpacity && inDefs && !s->inHitArea) {
    s->problem = s->file + ": " + (id != nullptr ? std::string(id) : std::string(local)) +
                 ": opacity cuts a drawing off; write fill-opacity and stroke-opacity instead";
    // Setting the error stops the parser. Its text is a placeholder: readSheet reports the problem
    // instead.
    g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "refused");
    return;
  }
  if (id == nullptr) return;
  // Ids are collected from every element, not only from drawings, since a use may refer to any of
  // them.
  if (!s->ids.insert(id).second) {
    s->problem = s->file + ": " + id + ": duplicate id";
  } else if (std::string_view(id).substr(0, kUsePrefix.size()) == kUsePrefix) {
    s->problem = s->file + ": " + id + ": ids starting with " + std::string(kUsePrefix) +
                 " are the bake's own";
  }
  if (!s->problem.empty()) {
    g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "refused");
    return;
  }
  // Parts that only other drawings use (by `use`) start with an underscore: they are not drawn.
  if (inRootDefs && drawable(local) && id[0] != '_') {
    SheetDrawing d;
    d.id = id;
    d.hitArea = d.id.substr(0, kHitPrefix.size()) == kHitPrefix;
    s->drawings.push_back(std::move(d));
  }
}

// The parser reports an end for self-closing elements too, so each push in onStart has its pop.
void onEnd(GMarkupParseContext* /*context*/, const gchar* /*name*/, gpointer data,
           GError** /*error*/) {
  static_cast<ScanState*>(data)->stack.pop_back();
}

std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file + ": cannot read the sheet: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sheet's text with a <use> of every drawing just before the root's end tag.
std::string withPlacements(const ScanState& s, const std::string& text,
                           std::vector<SheetDrawing>& drawings) {
  // The name is kept as written, prefix included, so the search fits the source. The last match is
  // taken because nested elements may have the root's name; a self-closing root has no end tag and
  // is refused.
  const std::string endTag = "</" + s.rootName;
  const auto at = text.rfind(endTag);
  if (at == std::string::npos) throw BakeError(s.file + ": cannot find the end of the root");
  std::string uses;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    // Numbered by position, so the third drawing is placed as lumora-bake-2. onStart refuses this
    // prefix in the sheet, so the new ids cannot clash with its own.
    const std::string useId = std::string(kUsePrefix) + std::to_string(i);
    drawings[i].useId = "#" + useId;
    uses += "<use id=\"" + useId + "\" href=\"#" + drawings[i].id + "\"/>";
  }
  return text.substr(0, at) + uses + text.substr(at);
}

}  // namespace

Sheet readSheet(const std::string& file) {
  const std::string text = readFile(file);
  ScanState state;
  state.file = file;
  GMarkupParser parser{};
  parser.start_element = onStart;
  parser.end_element = onEnd;
  GMarkupParseContext* context =
      g_markup_parse_context_new(&parser, G_MARKUP_PREFIX_ERROR_POSITION, &state, nullptr);
  GError* error = nullptr;
  // The second call runs only if the first succeeded; it catches input that ends early, such as an
  // element left open.
  const bool ok = g_markup_parse_context_parse(context, text.data(),
                                               static_cast<gssize>(text.size()), &error) != 0 &&
                  g_markup_parse_context_end_parse(context, &error) != 0;
  g_markup_parse_context_free(context);
  if (!ok) {
    const std::string why = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    throw BakeError(state.problem.empty() ? file + ": cannot read the sheet: " + why
                                          : state.problem);
  }
  Sheet sheet;
  sheet.file = file;
  sheet.drawings = std::move(state.drawings);
  // Must follow the move above: it writes each useId into the drawings that the sheet now owns.
  sheet.renderText = withPlacements(state, text, sheet.drawings);
  return sheet;
}

}  // namespace lumora::bake
