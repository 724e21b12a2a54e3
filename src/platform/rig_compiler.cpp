// Rigs and poses. A pose becomes an ordinary symbol with one layer per placed part, each placed
// under its part's name; the nesting of parts is flattened by computing every part's full
// transform on every frame (forward kinematics), so a room sees the same picture a nested puppet
// would give but finds every part by name at one level.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "manifest_model.h"

namespace lumora::manifest {

namespace {

// Values closer than this are one value: keyframes are kept only where a part's placement changes.
constexpr double kSame = 1e-9;

// Reads one part and checks only what the part itself can tell. The parent is kept as a bare name,
// because it may be listed further down; readRig looks it up once every part is in.
RigPart readPart(const std::string& name, const YAML::Node& node, const Where& rigWhere) {
  const Where where = rigWhere.at(node);
  expectMap(node, where, "a part");
  allowKeys(node, where, {"drawing", "symbol", "at", "parent", "turn", "scale", "hidden"});
  RigPart part;
  part.name = name;
  part.where = where;
  if (has(node, "drawing") && has(node, "symbol"))
    fail(where, "a part shows one drawing or symbol");
  // A part with neither drawing nor symbol stays unplaced: it gets no layer of its own, yet its
  // transform, alpha and visibility still pass to its children.
  if (has(node, "drawing") || has(node, "symbol")) {
    part.placed = true;
    part.kind = has(node, "drawing") ? ContentKind::Drawing : ContentKind::Symbol;
    part.content = text(has(node, "drawing") ? node["drawing"] : node["symbol"], where, "content");
  }
  if (has(node, "at")) part.at = pair(node["at"], where, "at");
  if (has(node, "parent")) part.parent = text(node["parent"], where, "parent");
  if (has(node, "turn")) part.turn = number(node["turn"], where, "turn");
  if (has(node, "scale")) std::tie(part.scaleX, part.scaleY) = scales(node["scale"], where);
  if (has(node, "hidden")) part.hidden = flag(node["hidden"], where, "hidden");
  return part;
}

// The pointer goes into rig.parts, so it holds only until that vector grows or the rig goes. Null
// means no such part.
const RigPart* findPart(const Rig& rig, const std::string& name) {
  for (const auto& p : rig.parts) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// Parts ordered so that every parent comes before its children.
std::vector<const RigPart*> parentsFirst(const Rig& rig) {
  // A depth-first walk: a part is appended only after its parent has been. Parts listed as hand
  // (parent arm), arm (parent body), body come out as body, arm, hand. Each parent name must
  // already be known to exist, as the lookup is dereferenced unchecked.
  std::vector<const RigPart*> order;
  std::set<std::string> done, visiting;
  std::function<void(const RigPart&)> visit = [&](const RigPart& p) {
    if (done.count(p.name) != 0) return;
    // Meeting a part that is still being visited means the chain of parents has come back to it.
    // The walk relies on fail() not returning, or it would recurse without end.
    if (!visiting.insert(p.name).second) fail(p.where, "part " + p.name + " is its own ancestor");
    if (!p.parent.empty()) visit(*findPart(rig, p.parent));
    visiting.erase(p.name);
    done.insert(p.name);
    order.push_back(&p);
  };
  for (const auto& p : rig.parts) visit(p);
  return order;
}

// One animated channel of a part: keys with ease in and out between them, held beyond them.
struct Channel {
  std::vector<std::pair<int, double>> keys;  // in frame order

  // Gives `rest` for a channel without keys, so the caller chooses the neutral value: 0 for
  // offsets, 1 for factors.
  [[nodiscard]] double at(int frame, double rest) const {
    if (keys.empty()) return rest;
    if (frame <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const auto& [f1, v1] = keys[i];
      if (frame > f1) continue;
      const auto& [f0, v0] = keys[i - 1];
      // The divisor is never zero: this frame is past f0, by the test before the loop or by the
      // previous round, and not past f1. Two keys on one frame are therefore stepped over.
      const double t = static_cast<double>(frame - f0) / (f1 - f0);
      // Two parabolas meeting at the middle. With keys 1: 0 and 5: 40, frame 2 has t = 0.25 and e
      // = 0.125, so the value is 5; frame 3 is halfway and gives 20.
      const double e = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
      return v0 + (v1 - v0) * e;
    }
    return keys.back().second;
  }
};

struct PartChannels {
  Channel turn, x, y, scale, scaleX, scaleY, alpha;
};

// Points into `c`, so that the reader can fill the channel in place; null for an unknown name.
Channel* channelNamed(PartChannels& c, const std::string& name) {
  if (name == "turn") return &c.turn;
  if (name == "x") return &c.x;
  if (name == "y") return &c.y;
  if (name == "scale") return &c.scale;
  if (name == "scaleX") return &c.scaleX;
  if (name == "scaleY") return &c.scaleY;
  if (name == "alpha") return &c.alpha;
  return nullptr;
}

using Moves = std::map<std::string, PartChannels>;

// Reads the channels of a pose's `move` into one set per part. lastUsed is only ever raised, so
// the caller can pass the same variable through several readers and end with the highest frame.
Moves readMoves(const YAML::Node& move, const Where& where, const Rig& rig, int& lastUsed) {
  Moves moves;
  expectMap(move, where, "move");
  for (const auto& entry : move) {
    const Where w = where.at(entry.first);
    const std::string key = text(entry.first, w, "a channel");
    // Split at the last dot, so a part's name may hold dots itself: "arm.left.turn" is channel
    // turn of part "arm.left". Without a dot the part comes out empty and is refused below.
    const auto dot = key.rfind('.');
    const std::string part = key.substr(0, dot == std::string::npos ? 0 : dot);
    if (dot == std::string::npos || findPart(rig, part) == nullptr) {
      fail(w, "no part \"" + part + "\" in rig " + rig.name + " (channels are PART.CHANNEL)");
    }
    // The part's entry is made by its first channel and shared by the later ones: "arm.x" and
    // "arm.turn" fill the same PartChannels.
    Channel* channel = channelNamed(moves[part], key.substr(dot + 1));
    if (channel == nullptr) {
      fail(w, "unknown channel \"" + key.substr(dot + 1) +
                  "\" (turn, x, y, scale, scaleX, scaleY, alpha)");
    }
    expectMap(entry.second, w, key);
    for (const auto& k : entry.second) {
      const int frame = frameNumber(k.first, w.at(k.first), key + "'s frame");
      channel->keys.emplace_back(frame, number(k.second, w.at(k.first), key));
      lastUsed = std::max(lastUsed, frame);
    }
    // The file may list frames in any order, but Channel::at() searches upward and needs them
    // ascending.
    std::sort(channel->keys.begin(), channel->keys.end());
  }
  return moves;
}

// `show` of a pose: {part: label} at frame 1, or {part: {frame: label, ...}}.
std::map<std::string, std::map<int, std::string>> readShows(const YAML::Node& show,
                                                            const Where& where, const Rig& rig,
                                                            int& lastUsed) {
  std::map<std::string, std::map<int, std::string>> shows;
  expectMap(show, where, "show");
  for (const auto& entry : show) {
    const Where w = where.at(entry.first);
    const std::string name = text(entry.first, w, "a part");
    const RigPart* part = findPart(rig, name);
    if (part == nullptr) fail(w, "no part \"" + name + "\" in rig " + rig.name);
    // Labels name frames of a symbol's timeline, so a drawing or an unplaced part is refused here.
    if (!part->placed || part->kind != ContentKind::Symbol) {
      fail(w, "part " + name + " is no symbol, so it has no labels to show");
    }
    auto& byFrame = shows[name];
    if (entry.second.IsMap()) {
      for (const auto& k : entry.second) {
        const int frame = frameNumber(k.first, w.at(k.first), "a show frame");
        byFrame[frame] = frameOrLabel(k.second, w.at(k.first), "show");
        lastUsed = std::max(lastUsed, frame);
      }
    } else {
      // A lone label leaves lastUsed alone, since frame 1 asks for no extra length.
      byFrame[1] = frameOrLabel(entry.second, w, "show");
    }
  }
  return shows;
}

std::set<std::string> readPartList(const YAML::Node& node, const Where& where, const Rig& rig,
                                   const std::string& what) {
  std::set<std::string> names;
  if (!node.IsSequence()) fail(where.at(node), what + " must be a list of parts");
  for (const auto& n : node) {
    const std::string name = text(n, where.at(n), "a part");
    if (findPart(rig, name) == nullptr)
      fail(where.at(n), "no part \"" + name + "\" in rig " + rig.name);
    names.insert(name);
  }
  return names;
}

// Compares the resulting matrices rather than the transforms' fields, so two rotations a full turn
// apart count as one placement.
bool sameKey(const Keyframe& a, const Keyframe& b) {
  const Matrix m = a.transform.matrix(), n = b.transform.matrix();
  return std::abs(m.a - n.a) < kSame && std::abs(m.b - n.b) < kSame &&
         std::abs(m.c - n.c) < kSame && std::abs(m.d - n.d) < kSame &&
         std::abs(m.tx - n.tx) < kSame && std::abs(m.ty - n.ty) < kSame &&
         std::abs(a.alpha - b.alpha) < kSame;
}

// Every frame's value, linear between: drops the frames inside a run of equal values, which
// changes nothing.
std::vector<Keyframe> compact(const std::vector<Keyframe>& frames) {
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const bool edge = i == 0 || i + 1 == frames.size();
    // Both ends of a run are kept, since interpolation between the kept keys must stay flat inside
    // it. Values 0, 0, 0, 5, 5 on frames 1 to 5 keep frames 1, 3, 4 and 5; without frame 3 the
    // part would start sliding at frame 1.
    if (edge || !sameKey(frames[i], frames[i - 1]) || !sameKey(frames[i], frames[i + 1])) {
      keys.push_back(frames[i]);
    }
  }
  return keys;
}

}  // namespace

// Reads a whole rig and refuses duplicate names, unknown parents and cycles, so compilePose can
// follow parent names without checking them again.
Rig readRig(const std::string& name, const YAML::Node& node, const Where& fileWhere) {
  Rig rig;
  rig.name = name;
  rig.where = fileWhere;  // at the rig's name
  rig.where.name = name;
  expectMap(node, rig.where, "a rig");
  allowKeys(node, rig.where, {"parts"});
  const YAML::Node parts = node["parts"];
  if (!parts.IsMap() || parts.size() == 0) fail(rig.where, "a rig needs a map of parts");
  for (const auto& entry : parts) {
    const std::string partName = text(entry.first, rig.where.at(entry.first), "a part's name");
    if (findPart(rig, partName) != nullptr)
      fail(rig.where.at(entry.first), "part " + partName + " twice");
    rig.parts.push_back(readPart(partName, entry.second, rig.where));
  }
  // Runs after all parts are read, so a child may come before its parent, and before
  // parentsFirst(), which dereferences the parent it looks up.
  for (const auto& p : rig.parts) {
    if (!p.parent.empty() && findPart(rig, p.parent) == nullptr) {
      fail(p.where, "part " + p.name + " has no parent part \"" + p.parent + "\"");
    }
  }
  parentsFirst(rig);  // refuses cycles now, before any pose uses the rig
  return rig;
}

// Works in three passes: read the pose's changes and its length, compute every part's matrix and
// alpha on each frame with parents first, then turn the shown and placed parts into layers.
PendingSymbol compilePose(const PendingPose& pose, const Rig& rig) {
  const Where& where = pose.where;
  const YAML::Node& node = pose.node;
  PendingSymbol out;
  out.def = std::make_shared<SymbolDef>();
  SymbolDef& def = *out.def;
  def.name = pose.name;
  def.source = where.file;
  out.where = where;

  // Starts from the last labelled frame and is raised by the moves and shows, so they must be read
  // before readTimeline() is given the result.
  int lastUsed = lastLabelledFrame(node, where);
  const Moves moves = has(node, "move") ? readMoves(node["move"], where, rig, lastUsed) : Moves{};
  const auto shows = has(node, "show") ? readShows(node["show"], where, rig, lastUsed)
                                       : std::map<std::string, std::map<int, std::string>>{};
  const auto revealed = has(node, "reveal") ? readPartList(node["reveal"], where, rig, "reveal")
                                            : std::set<std::string>{};
  const auto hiddenNow =
      has(node, "hide") ? readPartList(node["hide"], where, rig, "hide") : std::set<std::string>{};
  readTimeline(node, where, lastUsed, def);
  // The loops below stop at frameCount, so a later key would never be reached; it is refused
  // instead of being lost.
  if (lastUsed > def.frameCount) {
    fail(where, "a move or show at frame " + std::to_string(lastUsed) +
                    " is beyond the length of " + std::to_string(def.frameCount) + " frames");
  }

  // Whether each part is shown (a hidden part hides its children, as nesting would) and its full
  // transform and alpha on each frame.
  struct Pinned {
    // Already includes all ancestors, so a child needs to combine only with its direct parent.
    Matrix m;
    double alpha = 1;
  };
  // The order matters: a child reads its parent's `shown` and `pinned` entries, and operator[]
  // would quietly create empty ones if the parent had not been done yet.
  const std::vector<const RigPart*> order = parentsFirst(rig);
  std::map<std::string, bool> shown;
  std::map<std::string, std::vector<Pinned>> pinned;
  static const PartChannels kStill;
  for (const RigPart* p : order) {
    // A hidden part is placed once a pose reveals it or shows it a label.
    const bool own = p->hidden ? revealed.count(p->name) != 0 || shows.count(p->name) != 0
                               : hiddenNow.count(p->name) == 0;
    // Visibility passes down the chain, so revealing a part does not help while its parent is
    // hidden. The moves of a hidden part are computed all the same.
    shown[p->name] = own && (p->parent.empty() || shown[p->parent]);
    auto found = moves.find(p->name);
    const PartChannels& c = found == moves.end() ? kStill : found->second;
    auto& mine = pinned[p->name];
    for (int f = 1; f <= def.frameCount; ++f) {
      Transform local;
      local.x = p->at.x + c.x.at(f, 0);
      local.y = p->at.y + c.y.at(f, 0);
      local.rotation = p->turn + c.turn.at(f, 0);
      // Moves add to the part's resting place and turn but multiply its scale. A resting scale of
      // 2 with scale at 0.5 and scaleX at 3 gives 3 across and, with scaleY unset, 1 down.
      local.scaleX = p->scaleX * c.scale.at(f, 1) * c.scaleX.at(f, 1);
      local.scaleY = p->scaleY * c.scale.at(f, 1) * c.scaleY.at(f, 1);
      Pinned now{local.matrix(), c.alpha.at(f, 1)};
      if (!p->parent.empty()) {
        const Pinned& up = pinned[p->parent][static_cast<std::size_t>(f - 1)];
        // The parent's matrix goes on the left, so the child's own placement applies first: a
        // child at x 20 under an unturned, unscaled parent at x 100 lands at 120. Alphas multiply,
        // so 0.5 under 0.5 gives 0.25.
        now.m = up.m * now.m;
        now.alpha *= up.alpha;
      }
      mine.push_back(now);
    }
  }
  // Showing a label reveals a part hidden in the rig, but not one this pose hides or one under a
  // hidden parent; such a label would have no placement to act on.
  for (const auto& [name, byFrame] : shows) {
    if (!shown[name]) fail(where.at(node["show"]), "part " + name + " is not placed in this pose");
  }

  // Goes through the rig's own list, not the parents-first order, so layers keep the order in
  // which the rig names its parts.
  for (const auto& p : rig.parts) {
    if (!p.placed || !shown[p.name]) continue;
    Placement placement;
    placement.kind = p.kind;
    placement.content = p.content;
    placement.name = p.name;
    placement.firstFrame = 1;
    placement.lastFrame = def.frameCount;
    std::vector<Keyframe> keys;
    for (const Pinned& f : pinned[p.name]) {
      Keyframe k;
      k.frame = static_cast<int>(keys.size()) + 1;
      k.transform = Transform::fromMatrix(f.m);
      k.alpha = f.alpha;
      keys.push_back(k);
    }
    // The placement spans the whole pose, and the first and last frames always survive as keys.
    placement.keys = compact(keys);
    if (auto s = shows.find(p.name); s != shows.end()) {
      placement.show = s->second;
      const Where at = where.at(node["show"][p.name]);
      // Each label is noted with the symbol it must belong to and its place in the file, since
      // nothing here looks inside that symbol.
      for (const auto& [frame, label] : s->second) {
        out.references.push_back({Reference::Kind::Show, at, p.content, label});
      }
    }
    Layer layer;
    layer.name = p.name;
    layer.spans.push_back(std::move(placement));
    def.layers.push_back(std::move(layer));
  }
  return out;
}

}  // namespace lumora::manifest
