/*
 * Turns colours, shapes, gradients and centred text into cairo calls for the code that paints
 * pictures. A shape usually takes three steps: a path helper appends an outline to the context's
 * current path, a source helper or SetColor picks the paint, and a fill or stroke uses the path
 * up. The context is the shared state, so a path left unpainted joins the next shape, and line
 * width, caps and source stay changed unless a helper saves and restores them. Rand stands apart
 * and touches no context.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace tools::art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// p is the lowest and q the highest channel value. One wrap each way is enough for t, because Hsl
// passes a hue in [0, 1) plus or minus 1/3.
double HueChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}
}  // namespace

Rgb Hsl(double h, double s, double l, double a) {
  // fmod keeps the sign of its argument, so adding 360 and reducing again handles negative hues:
  // -30 becomes 330, and 740 becomes 20.
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 360.0;
  s = std::clamp(s, 0.0, 1.0);
  l = std::clamp(l, 0.0, 1.0);
  if (s == 0) return {l, l, l, a};
  // q and p lie equally far above and below l. With s 1 and l 0.5 they are 1 and 0, so hue 0 gives
  // red.
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double p = 2 * l - q;
  return {HueChannel(p, q, h + 1.0 / 3), HueChannel(p, q, h), HueChannel(p, q, h - 1.0 / 3), a};
}

Rgb Hex(std::uint32_t rgb, double a) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

// t is not clamped, and alpha is blended as well, which is why Lighter and Darker put c.a in their
// target colour to keep the opacity.
Rgb Mix(const Rgb& x, const Rgb& y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgb Lighter(const Rgb& c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgb Darker(const Rgb& c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
Rgb WithAlpha(const Rgb& c, double a) { return {c.r, c.g, c.b, a}; }

void SetColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so the corners cannot overlap: a 40 by 20 box asked
  // for 15 gets 10.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // cairo_arc first draws a line from the current point to its own start, so four corners in this
  // order also produce the straight sides.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would make the matrix singular and put the context into an error state that
  // blocks later drawing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // Restoring the matrix keeps the path, so a later stroke has an even width instead of one
  // stretched by rx and ry.
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void SmoothClosed(cairo_t* cr, const std::vector<Point>& pts, double tension) {
  const size_t n = pts.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i) {
    const Point& p0 = pts[(i + n - 1) % n];
    const Point& p1 = pts[i];
    const Point& p2 = pts[(i + 1) % n];
    const Point& p3 = pts[(i + 2) % n];
    // Control points sit along the chord between a point's two neighbours. Tension 1 gives k =
    // 1/6; tension 0 puts them on the points themselves, leaving straight edges.
    const double k = tension / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation,
              double roundness) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Subtracting a quarter turn puts the first tip straight up. Five points give ten vertices 36
    // degrees apart, outer and inner in turn; points must be at least 1.
    const double a = rotation - kPi / 2 + i * kPi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  if (roundness <= 0) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
  } else {
    SmoothClosed(cr, pts, roundness);
  }
}

void SourceVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so only the local one is dropped here.
  cairo_pattern_destroy(p);
}

void SourceBall(cairo_t* cr, double cx, double cy, double r, const Rgb& light, const Rgb& base, const Rgb& dark) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.15);
  cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void Stroke(cairo_t* cr, const Rgb& c, double width) {
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

Place::Place(cairo_t* c, double cx, double cy, double size) : cr(c) {
  cairo_save(cr);
  // Translating before scaling keeps cx and cy in the caller's units. With size 50, the box corner
  // (50, 50) lands 25 units right of and below the centre.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100, size / 100);
}

Place::~Place() { cairo_restore(cr); }

void FillStroke(cairo_t* cr, const Rgb& outline, double width) {
  // The fill keeps the path for the stroke, which is centred on the edge: half its width covers
  // the fill and half lies outside.
  cairo_fill_preserve(cr);
  SetColor(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.08, 0.15, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.1, 0.08, 0.15, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.08, 0.15, 0);
  cairo_set_source(cr, p);
  // The arc joins whatever path is pending, so callers should arrive with an empty one.
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  Ellipse(cr, cx, cy, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& fill,
                  const Rgb& outline, double outlineWidth) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Centres the inked box instead of the advance width. With cx 100, width 20 and bearing 2, x is
  // 88 and the ink spans 90 to 110.
  const double x = cx - ext.width / 2 - ext.x_bearing;
  const double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    SetColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked before the fill, so the fill hides the inner half of the ring and the letters keep
    // their weight.
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points coincide close to the centre, which pulls each side inwards and leaves
  // thin tips.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

std::uint64_t Rand::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rand::Uniform(double lo, double hi) {
  // The top 53 bits fit a double exactly, so the fraction stays below 1.
  return lo + (hi - lo) * (static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53));
}

// Needs hi >= lo. For 3 and 5 the remainder is 0..2, giving 3..5.
int Rand::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }

}  // namespace tools::art
