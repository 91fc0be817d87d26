#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tools::art {

struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
};

// Hue in degrees, saturation and lightness 0..1.
Rgb Hsl(double h, double s, double l, double a = 1.0);
Rgb Hex(std::uint32_t rgb, double a = 1.0);
Rgb Mix(const Rgb& x, const Rgb& y, double t);
Rgb Lighter(const Rgb& c, double t);  // towards white
Rgb Darker(const Rgb& c, double t);   // towards black
Rgb WithAlpha(const Rgb& c, double a);

void SetColor(cairo_t* cr, const Rgb& c);

struct Point {
  double x = 0, y = 0;
};

// Paths (they start a new sub-path; nothing is filled).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
// A closed curve passing smoothly through every point (Catmull-Rom turned into Béziers).
void SmoothClosed(cairo_t* cr, const std::vector<Point>& pts, double tension = 1.0);
// A star with rounded tips: `points` tips between `inner` and `outer` radius.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0.0,
              double roundness = 0.0);

// A vertical gradient from `top` to `bottom` over y0..y1, applied as the source.
void SourceVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
// A radial gradient centred near the light (top-left), for rounded volumes.
void SourceBall(cairo_t* cr, double cx, double cy, double r, const Rgb& light, const Rgb& base, const Rgb& dark);

// Strokes the current path in one colour with round caps and joins (the path is consumed).
void Stroke(cairo_t* cr, const Rgb& c, double width);

// Icons are drawn in a 100-unit box centred on the origin, then placed at (cx, cy) and scaled
// to `size`; the drawing state comes back when it goes out of scope.
struct Place {
  cairo_t* cr;
  Place(cairo_t* c, double cx, double cy, double size);
  ~Place();
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
};

// Fills the current path with the current source, then outlines it (the path is consumed).
void FillStroke(cairo_t* cr, const Rgb& outline, double width);
// A soft drop shadow: an ellipse of blurred dark below a shape.
void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);
// A glossy white highlight, an ellipse fading out downwards.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

// Bold text centred on (cx, cy), filled with `fill` and ringed with `outline` when width > 0.
void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& fill,
                  const Rgb& outline = {}, double outlineWidth = 0.0);

// A small sparkle: a four-pointed star.
void Sparkle(cairo_t* cr, double cx, double cy, double r, const Rgb& c);

// Deterministic pseudo-random numbers (the pictures must not change between runs).
class Rand {
 public:
  explicit Rand(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t Next();
  double Uniform(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);               // [lo, hi]

 private:
  std::uint64_t state_;
};

}  // namespace tools::art
