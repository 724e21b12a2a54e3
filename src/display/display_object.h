// The base of everything in the display tree.
//
// Guarantees: an object has at most one parent; a removed object has none. Position, scale,
// rotation and alpha set by code are kept when the timeline of the holder moves on (the timeline
// stops driving them). Visibility is never touched by timelines. Hidden objects take no presses;
// transparent ones do. Box and shape tests ignore visibility.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events.h"
#include "geometry.h"

namespace lumora {

class Container;
class Stage;

struct GlowFilter {
  std::uint32_t color = 0xFFFF00;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;

  friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  DisplayObject(DisplayObject&&) = delete;
  DisplayObject& operator=(DisplayObject&&) = delete;
  virtual ~DisplayObject();

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  [[nodiscard]] Container* parent() const { return parent_; }
  [[nodiscard]] Stage* stage() const;
  [[nodiscard]] std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
  // The holder `levels` parents up, or null.
  [[nodiscard]] Container* holder(int levels) const;

  // Transform. Setting any part from code takes it away from the timeline for good.
  [[nodiscard]] double x() const { return transform_.x; }
  [[nodiscard]] double y() const { return transform_.y; }
  [[nodiscard]] double scaleX() const { return transform_.scaleX; }
  [[nodiscard]] double scaleY() const { return transform_.scaleY; }
  [[nodiscard]] double rotation() const { return transform_.rotation; }
  [[nodiscard]] double alpha() const { return alpha_; }
  [[nodiscard]] bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double v);
  void setAlpha(double v);
  void setVisible(bool v);
  [[nodiscard]] const Transform& transform() const { return transform_; }

  // Presses on this object itself (for containers, see Container::mouseChildren).
  [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // The pointer shows a hand while it is over this object or its parts.
  [[nodiscard]] bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

  [[nodiscard]] Matrix localMatrix() const { return transform_.matrix(); }
  [[nodiscard]] Matrix globalMatrix() const;  // to the stage (or the topmost holder)
  [[nodiscard]] Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  [[nodiscard]] Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

  // Bounds of what is drawn (hidden children included), in this object's own coordinates.
  [[nodiscard]] virtual Rect contentBounds() const = 0;
  // Bounds in the coordinates of `space` (null: the stage).
  [[nodiscard]] Rect boundsIn(const DisplayObject* space) const;
  // A point in stage coordinates against the bounding box or the exact drawn shape.
  [[nodiscard]] bool hitTestPoint(Point stagePoint, bool shape) const;
  // The drawn shape at a point of this object's own coordinates (children included).
  [[nodiscard]] virtual bool shapeContains(Point local) const = 0;

  [[nodiscard]] const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> f);

  ListenerId addEventListener(EventType type, Listener fn);
  void removeEventListener(ListenerId id);
  [[nodiscard]] bool hasListener(EventType type) const;
  // Calls this object's own listeners of the event's type, keeping it alive meanwhile.
  void notify(const Event& e);

  // Invalidates the picture: something that is drawn changed.
  void invalidate() const;

  // Bookkeeping of the holder's timeline.
  [[nodiscard]] bool transformByCode() const { return transformByCode_; }
  [[nodiscard]] bool alphaByCode() const { return alphaByCode_; }
  void applyTimeline(const Transform& t, double alpha);

 protected:
  friend class Container;
  Container* parent_ = nullptr;

 private:
  struct Entry {
    ListenerId id;
    EventType type;
    Listener fn;
  };
  std::string name_;
  Transform transform_;
  double alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  bool transformByCode_ = false;
  bool alphaByCode_ = false;
  std::vector<GlowFilter> filters_;
  std::vector<Entry> listeners_;
  ListenerId nextListener_ = 1;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace lumora
