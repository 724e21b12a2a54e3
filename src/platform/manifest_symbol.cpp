// One entry of `symbols:`: its layers of placements (or its segments) and its timeline.
#include <algorithm>

#include "manifest_model.h"

namespace lumora::manifest {

namespace {

// A placement as written, before the symbol's length is known.
struct RawPlacement {
  Placement placement;  // content, name, text, flags; frames and keys still to come
  Keyframe base;        // the placement's own properties, its first keyframe's start
  Where where;
  // Tells a range that was written from the defaults in placement, which finish replaces by the
  // whole length of the symbol.
  bool framesGiven = false;
  // In frame order. A map, not a sorted vector: sorting moves nodes by assignment, and assigning
  // one YAML node to another makes both the same node, so that keys written in order came out
  // merged once there were more than sixteen of them.
  std::map<int, YAML::Node> keys;
  std::map<int, std::string> show;
  std::string showFirst;  // `show: label`, at the placement's first frame
  std::vector<Reference> references;

  // The furthest frame this placement names, 0 when it names none; readSymbol uses the largest to
  // work out the symbol's length. A key at 12 with no frames given returns 12. showFirst is left
  // out, as it sits on the placement's own first frame and so cannot lengthen anything.
  [[nodiscard]] int lastUsed() const {
    int last = framesGiven ? placement.lastFrame : 0;
    if (!keys.empty()) last = std::max(last, keys.rbegin()->first);
    if (!show.empty()) last = std::max(last, show.rbegin()->first);
    return last;
  }
};

Ease easeNamed(const YAML::Node& node, const Where& where) {
  static const std::map<std::string, Ease> kEases = {{"linear", Ease::Linear},
                                                     {"in", Ease::In},
                                                     {"out", Ease::Out},
                                                     {"inOut", Ease::InOut},
                                                     {"hold", Ease::Hold}};
  const std::string name = text(node, where, "ease");
  // The names are matched exactly, capitals included: inOut is found, inout is refused.
  auto it = kEases.find(name);
  if (it == kEases.end()) fail(where.at(node), "unknown ease \"" + name + "\"");
  return it->second;
}

// The animatable properties a key or a placement names, over what `k` had.
void applyProperties(const YAML::Node& node, const Where& where, Keyframe& k) {
  // Only the properties present in the node are written, which is what lets a key inherit the rest
  // from the keyframe before it.
  Transform& t = k.transform;
  if (has(node, "x")) t.x = number(node["x"], where, "x");
  if (has(node, "y")) t.y = number(node["y"], where, "y");
  if (has(node, "at")) {
    const Point p = pair(node["at"], where, "at");
    t.x = p.x;
    t.y = p.y;
  }
  if (has(node, "scale")) std::tie(t.scaleX, t.scaleY) = scales(node["scale"], where);
  // The single axes come after scale so that they win over it: a key with scale [2, 2] and scaleX
  // 3 ends up 3 wide and 2 high.
  if (has(node, "scaleX")) t.scaleX = number(node["scaleX"], where, "scaleX");
  if (has(node, "scaleY")) t.scaleY = number(node["scaleY"], where, "scaleY");
  if (has(node, "rotation")) t.rotation = number(node["rotation"], where, "rotation");
  if (has(node, "skew")) t.skewX = number(node["skew"], where, "skew");
  if (has(node, "alpha")) {
    k.alpha = number(node["alpha"], where, "alpha");
    if (k.alpha < 0 || k.alpha > 1) fail(where.at(node["alpha"]), "alpha must be 0 to 1");
  }
  if (has(node, "ease")) k.ease = easeNamed(node["ease"], where);
}

TextStyle readText(const YAML::Node& node, const Where& where) {
  expectMap(node, where, "text");
  allowKeys(node, where, {"font", "size", "color", "align", "width", "height", "text"});
  // Whatever the node does not name keeps the default of TextStyle.
  TextStyle style;
  if (has(node, "font")) {
    style.font = text(node["font"], where, "font");
    if (style.font != "regular" && style.font != "medium" && style.font != "bold") {
      fail(where.at(node["font"]), "font must be regular, medium or bold");
    }
  }
  // Reads an optional size into value; zero is refused along with negative numbers.
  auto positive = [&](const char* key, double& value) {
    if (!has(node, key)) return;
    value = number(node[key], where, key);
    if (value <= 0) fail(where.at(node[key]), std::string(key) + " must be more than 0");
  };
  positive("size", style.size);
  positive("width", style.width);
  positive("height", style.height);
  if (has(node, "color")) style.color = colour(node["color"], where);
  if (has(node, "align")) {
    const std::string a = text(node["align"], where, "align");
    if (a == "left") {
      style.align = TextStyle::Align::Left;
    } else if (a == "center") {
      style.align = TextStyle::Align::Center;
    } else if (a == "right") {
      style.align = TextStyle::Align::Right;
    } else {
      fail(where.at(node["align"]), "align must be left, center or right");
    }
  }
  if (has(node, "text")) style.text = text(node["text"], where, "text");
  return style;
}

void readContent(const YAML::Node& node, const Where& where, RawPlacement& raw) {
  // Counting the kinds refuses both a placement with none and one with two or more, so the last
  // branch below can take text for granted.
  const int kinds = static_cast<int>(has(node, "drawing")) + static_cast<int>(has(node, "symbol")) +
                    static_cast<int>(has(node, "text"));
  if (kinds != 1) fail(where, "a placement shows one drawing, symbol or text");
  Placement& p = raw.placement;
  if (has(node, "drawing")) {
    p.kind = ContentKind::Drawing;
    p.content = text(node["drawing"], where, "drawing");
    // The name is just noted here with its place; whether the drawing exists is decided by
    // checkReferences, when every manifest has been read.
    raw.references.push_back({Reference::Kind::Drawing, where, p.content, {}});
  } else if (has(node, "symbol")) {
    p.kind = ContentKind::Symbol;
    p.content = text(node["symbol"], where, "symbol");
    raw.references.push_back({Reference::Kind::Symbol, where, p.content, {}});
  } else {
    p.kind = ContentKind::Text;
    p.text = readText(node["text"], where.at(node["text"]));
  }
}

void readShow(const YAML::Node& node, const Where& where, RawPlacement& raw) {
  // Reads the kind that readContent stored, so readContent has to run on the same placement first.
  if (raw.placement.kind != ContentKind::Symbol) fail(where, "only a symbol can be shown a label");
  if (node.IsScalar()) {
    // A bare label belongs to the placement's first frame, which may not be settled yet; finish
    // puts it there.
    raw.showFirst = frameOrLabel(node, where, "show");
    return;
  }
  expectMap(node, where, "show");
  for (const auto& entry : node) {
    const Where w = where.at(entry.first);
    raw.show[frameNumber(entry.first, w, "a show frame")] = frameOrLabel(entry.second, w, "show");
  }
}

RawPlacement readPlacement(const YAML::Node& node, const Where& layerWhere) {
  const Where where = layerWhere.at(node);
  expectMap(node, where, "a placement");
  allowKeys(node, where,
            {"drawing", "symbol", "text", "as", "frames", "at", "scale", "rotation", "skew",
             "alpha", "keys", "show", "takesNoPresses"});
  RawPlacement raw;
  raw.where = where;
  readContent(node, where, raw);
  Placement& p = raw.placement;
  if (has(node, "as")) p.name = text(node["as"], where, "as");
  if (has(node, "frames")) {
    // A list of one number stands for a single frame: [4] gives first and last 4, while [4, 9]
    // gives 4 to 9.
    const std::vector<int> f = frameList(node["frames"], where.at(node["frames"]), "frames");
    if (f.size() > 2) fail(where.at(node["frames"]), "frames must be [first, last]");
    p.firstFrame = f.front();
    p.lastFrame = f.back();
    if (p.lastFrame < p.firstFrame) fail(where.at(node["frames"]), "frames end before they start");
    raw.framesGiven = true;
  }
  // The placement's own properties become the state that its first keyframe starts from and its
  // keys build on.
  applyProperties(node, where, raw.base);
  if (has(node, "takesNoPresses")) {
    p.takesNoPresses = flag(node["takesNoPresses"], where, "takesNoPresses");
  }
  if (has(node, "keys")) {
    const YAML::Node keys = node["keys"];
    expectMap(keys, where, "keys");
    for (const auto& entry : keys) {
      const Where w = where.at(entry.first);
      const int frame = frameNumber(entry.first, w, "a key's frame");
      expectMap(entry.second, w, "a key");
      // The shape and the names in a key are checked now, but its values are read in finish, where
      // the keyframe it inherits from is known.
      allowKeys(entry.second, w,
                {"x", "y", "scale", "scaleX", "scaleY", "rotation", "skew", "alpha", "ease"});
      // emplace keeps the first node and returns false for a repeated frame, so a duplicate is
      // reported instead of silently dropped.
      if (!raw.keys.emplace(frame, entry.second).second) {
        fail(w, "two keys at frame " + std::to_string(frame));
      }
    }
  }
  if (has(node, "show")) readShow(node["show"], where.at(node["show"]), raw);
  return raw;
}

void checkInside(int frame, const Placement& p, const Where& where, const std::string& what) {
  if (!p.covers(frame)) {
    fail(where, what + " at frame " + std::to_string(frame) +
                    " is outside the placement's frames " + std::to_string(p.firstFrame) + " to " +
                    std::to_string(p.lastFrame));
  }
}

// Frames, keyframes and `show` of a placement once the symbol's length is known.
Placement finish(RawPlacement& raw, const SymbolDef& def, std::vector<Reference>& references) {
  Placement p = raw.placement;
  // Needs def.frameCount to be final or, for a segment, to reach its last frame: a placement
  // without frames fills the symbol from 1 to that length.
  if (!raw.framesGiven) {
    p.firstFrame = 1;
    p.lastFrame = def.frameCount;
  }
  if (p.lastFrame > def.frameCount) {
    fail(raw.where, "frames up to " + std::to_string(p.lastFrame) + " are beyond the length of " +
                        std::to_string(def.frameCount) + " frames");
  }
  Keyframe k = raw.base;
  k.frame = p.firstFrame;
  // There is a keyframe at the first frame even when no keys were written, so the placement has a
  // state from its start.
  p.keys.push_back(k);
  // k is carried from key to key, so each one changes just what it names. With x 10 at the start,
  // a key at 5 setting x to 40 and one at 9 setting alpha to 0.5, frame 9 has x 40 and alpha 0.5.
  // The map's frame order is essential to this, and the ease is carried along in the same way.
  for (const auto& [frame, node] : raw.keys) {
    const Where w = raw.where.at(node);
    checkInside(frame, p, w, "a key");
    k.frame = frame;
    applyProperties(node, w, k);
    // A key on the first frame takes the place of the starting keyframe, so that no frame has two.
    if (frame == p.firstFrame) {
      p.keys.front() = k;
    } else {
      p.keys.push_back(k);
    }
  }
  if (!raw.showFirst.empty()) p.show[p.firstFrame] = raw.showFirst;
  for (const auto& [frame, label] : raw.show) {
    checkInside(frame, p, raw.where, "show");
    p.show[frame] = label;
  }
  // Each label or frame shown must exist in the placed symbol, which may come from another
  // manifest, so it is left for checkReferences to look up.
  for (const auto& [frame, label] : p.show) {
    references.push_back({Reference::Kind::Show, raw.where, p.content, label});
  }
  references.insert(references.end(), raw.references.begin(), raw.references.end());
  return p;
}

// A layer as written, kept until the symbol's length is known and finishLayer can turn it into a
// Layer.
struct RawLayer {
  Where where;
  std::vector<RawPlacement> spans;
};

RawLayer readLayer(const YAML::Node& node, const Where& where) {
  RawLayer layer{where.at(node), {}};
  // A layer is either a map with spans or, for short, a single placement. Anything that is not a
  // map also goes to readPlacement, which refuses it.
  if (node.IsMap() && has(node, "spans")) {
    allowKeys(node, layer.where, {"spans"});
    const YAML::Node spans = node["spans"];
    if (!spans.IsSequence() || spans.size() == 0) fail(layer.where, "spans must be a list");
    for (const auto& span : spans) layer.spans.push_back(readPlacement(span, layer.where));
  } else {
    layer.spans.push_back(readPlacement(node, layer.where));
  }
  return layer;
}

Layer finishLayer(RawLayer& raw, const SymbolDef& def, std::vector<Reference>& references) {
  Layer layer;
  for (auto& span : raw.spans) layer.spans.push_back(finish(span, def, references));
  // Spans may be written in any order. Once they are sorted by first frame, comparing neighbours
  // is enough to find an overlap.
  std::sort(layer.spans.begin(), layer.spans.end(),
            [](const Placement& a, const Placement& b) { return a.firstFrame < b.firstFrame; });
  for (std::size_t i = 1; i < layer.spans.size(); ++i) {
    // Both ends are inclusive: 1 to 5 followed by 5 to 8 clash at frame 5, while 1 to 5 followed
    // by 6 to 8 fit.
    if (layer.spans[i].firstFrame <= layer.spans[i - 1].lastFrame) {
      fail(raw.where, "spans overlap at frame " + std::to_string(layer.spans[i].firstFrame));
    }
  }
  // readLayer refuses an empty list of spans, so there is a first one. The layer is named after
  // the span that starts earliest, not the one written first.
  const Placement& first = layer.spans.front();
  layer.name = first.name.empty() ? first.content : first.name;
  return layer;
}

// `segments`: one label per entry, each on its own stopped frame(s), in the order written.
void readSegments(const YAML::Node& segments, const Where& where, PendingSymbol& out) {
  expectMap(segments, where, "segments");
  SymbolDef& def = *out.def;
  Layer layer;
  // The first frame of the segment being read. Segments of 1, 3 and 1 frames get their labels at
  // 1, 2 and 5, and the symbol is 5 frames long.
  int frame = 1;
  for (const auto& entry : segments) {
    const Where w = where.at(entry.first);
    const std::string label = text(entry.first, w, "a segment's label");
    // Works because each label is added to def at the end of its own turn of the loop.
    if (def.hasLabel(label)) fail(w, "label " + label + " twice");
    // checkOne takes a number in show as a frame, so a label like this could not be reached by
    // name.
    if (isFrameNumber(label)) fail(w, "label \"" + label + "\" is a number, which names a frame");
    const YAML::Node& value = entry.second;
    int length = 1;
    // A segment with no value is a label on one empty frame: it adds no span but still takes up
    // its place in the timeline.
    if (!value.IsNull()) {
      RawPlacement raw;
      raw.where = w;
      // A bare name is short for a symbol, and is noted as a reference just as readContent would
      // do.
      if (value.IsScalar()) {
        raw.placement.kind = ContentKind::Symbol;
        raw.placement.content = value.Scalar();
        raw.references.push_back({Reference::Kind::Symbol, w, value.Scalar(), {}});
      } else {
        expectMap(value, w, "a segment");
        allowKeys(value, w, {"symbol", "drawing", "frames", "as", "show"});
        readContent(value, w, raw);
        if (has(value, "frames")) length = frameNumber(value["frames"], w, "a segment's frames");
        if (has(value, "as")) raw.placement.name = text(value["as"], w, "as");
        if (has(value, "show")) {
          const YAML::Node show = value["show"];
          // readShow would also accept a map of frames, so that form has to be refused before the
          // call.
          if (!show.IsScalar()) fail(w.at(show), "a segment shows one label or frame");
          readShow(show, w.at(show), raw);
        }
      }
      raw.placement.firstFrame = frame;
      raw.placement.lastFrame = frame + length - 1;
      // Without this, finish would spread the segment from frame 1 over all the frames so far.
      raw.framesGiven = true;
      // The length grows with each segment because finish refuses a placement that ends beyond it.
      def.frameCount = raw.placement.lastFrame;
      layer.spans.push_back(finish(raw, def, out.references));
    }
    def.labels.emplace_back(label, frame);
    // Every frame of a segment stops, so that playing never runs on into the next one.
    for (int f = frame; f < frame + length; ++f)
      def.steering[f].push_back({Steering::Kind::Stop, {}});
    frame += length;
  }
  if (def.labels.empty()) fail(where, "segments must name at least one label");
  // Set again for the sake of empty segments, which move frame on without touching frameCount;
  // frame is already one past the end.
  def.frameCount = frame - 1;
  // When every segment is empty there are labels and frames but no layer.
  if (!layer.spans.empty()) {
    layer.name = "segments";
    def.layers.push_back(std::move(layer));
  }
}

}  // namespace

// Layers are read in two passes, because a placement without frames lasts as long as the symbol,
// and that length can depend on layers further down. The first pass gathers raw layers and the
// last frame used, readTimeline settles the length, and the second pass makes the final layers and
// collects their references.
PendingSymbol readSymbol(const std::string& name, const YAML::Node& node, const Where& fileWhere) {
  Where where = fileWhere;  // at the symbol's name
  where.name = name;
  PendingSymbol out;
  out.def = std::make_shared<SymbolDef>();
  out.def->name = name;
  out.def->source = where.file;
  out.where = where;
  expectMap(node, where, "a symbol");
  if (has(node, "segments")) {
    allowKeys(node, where, {"segments", "partsTakeNoPresses", "takesNoPresses"});
    readSegments(node["segments"], where.at(node["segments"]), out);
    // frames is not an allowed key beside segments, so the length passed here, the sum of the
    // segments, is the one that stands.
    readTimeline(node, where, out.def->frameCount, *out.def);
    return out;
  }
  allowKeys(node, where,
            {"frames", "labels", "stop", "play", "goto", "gotoStop", "partsTakeNoPresses",
             "takesNoPresses", "layers"});
  std::vector<RawLayer> layers;
  // Starts from the labels and is raised by each span: labels up to 8 and a key at 12 make 12.
  int lastUsed = lastLabelledFrame(node, where);
  if (has(node, "layers")) {
    const YAML::Node list = node["layers"];
    if (!list.IsSequence()) fail(where.at(list), "layers must be a list");
    for (const auto& layer : list) {
      layers.push_back(readLayer(layer, where));
      for (const auto& span : layers.back().spans) lastUsed = std::max(lastUsed, span.lastUsed());
    }
  }
  // Has to come before finishLayer, which reads the length from the def to fill in and check
  // frames.
  readTimeline(node, where, lastUsed, *out.def);
  for (auto& layer : layers)
    out.def->layers.push_back(finishLayer(layer, *out.def, out.references));
  return out;
}

}  // namespace lumora::manifest
