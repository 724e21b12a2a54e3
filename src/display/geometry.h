// Points, rectangles and 2D affine matrices in canvas points.
#pragma once

#include <algorithm>
#include <cmath>

namespace lumora {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] bool contains(Point p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  // The smallest rectangle holding both; an empty side is ignored.
  [[nodiscard]] Rect united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(x + width, o.x + o.width);
    const double b = std::max(y + height, o.y + o.height);
    return {l, t, r - l, b - t};
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  [[nodiscard]] Point apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  // (*this) after (inner): first inner, then this.
  [[nodiscard]] Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  [[nodiscard]] Matrix inverted() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  [[nodiscard]] Rect apply(const Rect& r) const;
  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

inline Rect Matrix::apply(const Rect& r) const {
  if (r.empty()) return {};
  const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.width, r.y}),
                      apply(Point{r.x, r.y + r.height}),
                      apply(Point{r.x + r.width, r.y + r.height})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

// The parts of a placement's transform, as an editor shows them. Rotation and skew in degrees.
struct Transform {
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;
  double skewX = 0;  // shear along x after scaling, before rotation

  [[nodiscard]] Matrix matrix() const;
  static Transform fromMatrix(const Matrix& m);
};

inline constexpr double kDegrees = 3.14159265358979323846 / 180.0;

inline Matrix Transform::matrix() const {
  const double r = rotation * kDegrees;
  const double cs = std::cos(r), sn = std::sin(r);
  const double k = std::tan(skewX * kDegrees);
  // R * K * S, where K = [[1,k],[0,1]]
  return {cs * scaleX, sn * scaleX, (cs * k - sn) * scaleY, (sn * k + cs) * scaleY, x, y};
}

inline Transform Transform::fromMatrix(const Matrix& m) {
  Transform t;
  t.x = m.tx;
  t.y = m.ty;
  t.scaleX = std::hypot(m.a, m.b);
  t.rotation = std::atan2(m.b, m.a) / kDegrees;
  if (t.scaleX < 1e-12) {
    t.scaleY = std::hypot(m.c, m.d);
    return t;
  }
  const double cs = m.a / t.scaleX, sn = m.b / t.scaleX;
  // Undo the rotation on the second column: [k*sy, sy]
  const double c2 = cs * m.c + sn * m.d;
  const double d2 = -sn * m.c + cs * m.d;
  t.scaleY = d2;
  t.skewX = std::abs(d2) < 1e-12 ? 0 : std::atan(c2 / d2) / kDegrees;
  return t;
}

}  // namespace lumora
